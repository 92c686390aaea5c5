/*
 * Starts child processes by fork and execve, each with a given environment and output files, in a
 * process group of its own and killed when the test process dies; reads parents, names and
 * liveness of processes from /proc; reads whole files; and makes a temporary directory that
 * removes itself. ChildProcess keeps the exit status once waitpid has collected it, and running,
 * waitForExit and terminate all go by that kept status. Moving a ChildProcess hands its pid to the
 * target and leaves the source with pid -1, which every method treats as nothing to do.
 */
#include "tests/linux/support/Processes.h"

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::linuxtest {
namespace {

void redirect(int fd, const std::string& file) {
    // An empty name sends the stream to /dev/null; an existing file is emptied and a new one is
    // made readable by its owner only. Should open fail, the stream stays as the child inherited
    // it.
    const int target = open(file.empty() ? "/dev/null" : file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (target >= 0) {
        dup2(target, fd);
        close(target);
    }
}

pid_t parentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // The name in parentheses may hold blanks; the fields after it are plain.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    char state = 0;
    pid_t parent = -1;
    fields >> state >> parent;
    return parent;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Environment& environment,
                           const std::string& outputFile, const std::string& errorFile) {
    // The strings and pointer arrays are built before fork, so the child only has to exec; the
    // pointers stay valid because the strings live in this scope.
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : environment) envStrings.push_back(name + "=" + value);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& entry : envStrings) envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        // A test that crashes takes its servers and its program with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A group of its own, so that terminate's signal to the negative pid reaches everything
        // the child started.
        setpgid(0, 0);
        redirect(STDOUT_FILENO, outputFile);
        redirect(STDERR_FILENO, errorFile);
        // execve does no PATH search: argv[0] must be a full path.
        execve(argv[0], argv.data(), envp.data());
        // An exec that fails shows as exit status 127.
        _exit(127);
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_), status_(other.status_) {
    other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        // The child already held is ended first, so it is not left running unowned.
        terminate();
        pid_ = other.pid_;
        status_ = other.status_;
        other.pid_ = -1;
    }
    return *this;
}

ChildProcess::~ChildProcess() { terminate(); }

bool ChildProcess::running() {
    // Once a status is kept, the pid has been collected and is not waited on again.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == 0) return true;
    // An exit gives its code, a signal its number negated: SIGTERM gives -15.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return false;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // Checked every 2 ms; nullopt means the timeout passed, unlike any exit status.
    if (!waitUntil([&] { return !running(); }, timeout, std::chrono::milliseconds(2))) return std::nullopt;
    return status_;
}

// The whole process group goes: the program and whatever it started.
void ChildProcess::terminate() {
    if (pid_ <= 0) return;
    if (running()) {
        // SIGTERM first with 2 s to exit, then SIGKILL with another 2 s.
        kill(-pid_, SIGTERM);
        if (!waitForExit(std::chrono::milliseconds(2000))) {
            kill(-pid_, SIGKILL);
            waitForExit(std::chrono::milliseconds(2000));
        }
    }
    // Sent to the group even after the leader has exited, so anything it left in the group goes
    // too.
    kill(-pid_, SIGKILL);
    pid_ = -1;
}

std::vector<pid_t> descendants(pid_t ancestor) {
    std::vector<pid_t> found;
    DIR* proc = opendir("/proc");
    if (!proc) return found;
    std::vector<pid_t> all;
    while (dirent* entry = readdir(proc)) {
        // atoi gives 0 for names that are not numbers, such as "self", and those are skipped.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid > 0) all.push_back(pid);
    }
    closedir(proc);
    for (const pid_t pid : all) {
        // Walks up the parents until pid 1 or an unreadable entry (-1), so grandchildren count
        // too; the ancestor itself is never among them.
        for (pid_t up = parentOf(pid); up > 1; up = parentOf(up)) {
            if (up == ancestor) {
                found.push_back(pid);
                break;
            }
        }
    }
    return found;
}

bool processExists(pid_t pid) {
    const std::string name = processName(pid);
    if (name.empty()) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    // The state letter follows ") "; a zombie, 'Z', counts as gone.
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] != 'Z';
}

std::string processName(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

TemporaryDirectory::TemporaryDirectory() {
    char pattern[] = "/tmp/vesmira-test-XXXXXX";
    // If mkdtemp fails, path_ stays empty and the destructor removes nothing.
    if (const char* made = mkdtemp(pattern)) path_ = made;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code form keeps a failing removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace vesmira::linuxtest
