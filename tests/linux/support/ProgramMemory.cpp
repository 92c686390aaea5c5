/*
 * Reads /proc to find the program's web engine helpers and its resident memory. Descendants are
 * filtered by process name, and renderers further by their parent or command line. VmRSS values
 * are summed over the program and its descendants.
 */
#include "tests/linux/support/ProgramMemory.h"

#include "tests/linux/support/Processes.h"

#include <cstdlib>
#include <string>

namespace vesmira::linuxtest {
namespace {

bool isEngineProcess(pid_t pid) { return processName(pid).starts_with("QtWebEngine"); }

pid_t parentOf(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto close = stat.rfind(')');
    // The name in stat may itself hold ')', hence rfind. Four characters past it skip the bracket,
    // a space, the state letter and a space to reach the parent pid. With no ')' at all the result
    // is -1.
    return close == std::string::npos ? -1 : std::atoi(stat.c_str() + close + 4);
}

// A renderer forked by the zygote keeps the zygote's command line; one that the engine starts
// directly (no zygote, where the sandbox is off) names its type.
bool isPageProcess(pid_t pid) {
    return isEngineProcess(parentOf(pid)) ||
           readFile("/proc/" + std::to_string(pid) + "/cmdline").find("--type=renderer") != std::string::npos;
}

long vmRssOf(pid_t pid) {
    const std::string status = readFile("/proc/" + std::to_string(pid) + "/status");
    const auto at = status.find("\nVmRSS:");
    // "\nVmRSS:" is seven characters long. atol skips the following spaces and stops at " kB". A
    // missing line counts as 0.
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + 7);
}

}  // namespace

std::vector<pid_t> engineProcesses(pid_t program) {
    std::vector<pid_t> found;
    for (const pid_t pid : descendants(program)) {
        if (isEngineProcess(pid)) found.push_back(pid);
    }
    return found;
}

std::vector<pid_t> renderers(pid_t program) {
    std::vector<pid_t> found;
    for (const pid_t pid : engineProcesses(program)) {
        if (isPageProcess(pid)) found.push_back(pid);
    }
    return found;
}

long residentKilobytes(pid_t program) {
    long total = vmRssOf(program);
    for (const pid_t pid : descendants(program)) total += vmRssOf(pid);
    return total;
}

std::map<std::string, long> residentKilobytesByName(pid_t program) {
    std::map<std::string, long> byName{{processName(program), vmRssOf(program)}};
    for (const pid_t pid : descendants(program)) byName[processName(pid)] += vmRssOf(pid);
    return byName;
}

}  // namespace vesmira::linuxtest
