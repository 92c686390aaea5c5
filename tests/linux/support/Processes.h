// Child processes for the tests: start one with its own environment and output files, wait for
// it with a timeout, end it, and list the processes it started.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vesmira::linuxtest {

using Environment = std::map<std::string, std::string>;

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts `arguments` (the program first) with exactly `environment`; its stdout and stderr go to
    // the files named (or /dev/null when empty).
    ChildProcess(const std::vector<std::string>& arguments, const Environment& environment,
                 const std::string& outputFile = {}, const std::string& errorFile = {});
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ~ChildProcess();  // ends the process if it still runs

    pid_t pid() const { return pid_; }
    bool running();
    // The exit status, or nullopt if it has not ended in time (or ended by a signal: -signal).
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void terminate();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Every living process whose parent chain leads to `ancestor`.
std::vector<pid_t> descendants(pid_t ancestor);
bool processExists(pid_t pid);
std::string processName(pid_t pid);
std::string readFile(const std::string& path);
// A fresh private directory under /tmp, removed by the destructor.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Polls `condition` every few milliseconds until it holds or the timeout passes.
template <class Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds every = std::chrono::milliseconds(5));

}  // namespace vesmira::linuxtest

#include <thread>

template <class Condition>
bool vesmira::linuxtest::waitUntil(Condition&& condition, std::chrono::milliseconds timeout,
                                   std::chrono::milliseconds every) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(every);
    }
}
