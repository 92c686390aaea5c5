#include "qt/ChildProcesses.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::qt {
namespace {

// Any process may end while its files are read: the read then fails (ESRCH) and the file reads
// as empty. A stream would throw out of its buffer there instead.
std::string readText(const std::filesystem::path& file) {
    std::string text;
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return text;
    char buffer[512];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(descriptor);
    return text;
}

pid_t parentOf(const std::filesystem::path& processDirectory) {
    const std::string stat = readText(processDirectory / "stat");
    // The command name, in parentheses, may hold spaces; the state and then the parent follow it.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size()) return -1;
    return static_cast<pid_t>(std::atoi(stat.c_str() + nameEnd + 4));
}

// The engine names its processes after its helper program, "QtWebEngineProcess", cut to 15 bytes.
bool isEngineProcess(const std::filesystem::path& processDirectory) {
    return readText(processDirectory / "comm").starts_with("QtWebEngine");
}

std::vector<pid_t> engineChildren() {
    std::vector<pid_t> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (parentOf(entry->path()) == getpid() && isEngineProcess(entry->path())) {
            found.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return found;
}

void reapEndedChildren() {
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

}  // namespace

void adoptOrphanedHelpers() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

void endEngineProcesses(std::chrono::milliseconds bound) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + bound;
    // A killed process is gone within milliseconds; one that cannot be reaped even then is left.
    const auto givingUp = deadline + std::chrono::seconds(1);
    while (Clock::now() < givingUp) {
        reapEndedChildren();
        // A renderer whose zygote has just ended is a child now, and is asked as well.
        const std::vector<pid_t> running = engineChildren();
        if (running.empty()) return;
        for (const pid_t pid : running) kill(pid, Clock::now() < deadline ? SIGTERM : SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace vesmira::qt
