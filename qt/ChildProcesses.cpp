#include "qt/ChildProcesses.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::qt {
namespace {

pid_t parentOf(const std::filesystem::path& processDirectory) {
    std::ifstream stat(processDirectory / "stat");
    const std::string line{std::istreambuf_iterator<char>(stat), {}};
    // The command name, in parentheses, may hold spaces; the state and the parent follow it.
    const auto nameEnd = line.rfind(')');
    return nameEnd == std::string::npos ? -1 : static_cast<pid_t>(std::atoi(line.c_str() + nameEnd + 4));
}

// Children adopted since the last call are signalled as well.
void signalChildren(int signal) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (parentOf(entry.path()) == getpid()) kill(static_cast<pid_t>(std::stoi(name)), signal);
    }
}

}  // namespace

void adoptOrphanedHelpers() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

void endChildProcesses(std::chrono::milliseconds bound) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + bound;
    // A killed child is gone within milliseconds; one that cannot be reaped even then is left.
    const auto givingUp = deadline + std::chrono::seconds(1);
    while (Clock::now() < givingUp) {
        signalChildren(Clock::now() < deadline ? SIGTERM : SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        pid_t ended = 0;
        while ((ended = waitpid(-1, nullptr, WNOHANG)) > 0) {
        }
        if (ended < 0 && errno == ECHILD) return;
    }
}

}  // namespace vesmira::qt
