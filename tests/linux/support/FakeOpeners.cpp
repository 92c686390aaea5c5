/*
 * Builds a bin directory of shell scripts named after the desktop's openers, and a started
 * directory in which each script, when run, writes a marker holding its own path and arguments.
 * path() puts that bin ahead of the system directories, and started() reads every marker back,
 * keeping only the script's file name before the arguments.
 */
#include "tests/linux/support/FakeOpeners.h"

#include <filesystem>
#include <fstream>

namespace vesmira::linuxtest {
namespace {

constexpr const char* openers[] = {"xdg-open", "xdg-email", "gio", "kde-open", "kde-open5", "gnome-open"};

}  // namespace

FakeOpeners::FakeOpeners() {
    const std::string bin = directory_.path() + "/bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(directory_.path() + "/started");
    // Whoever runs the program (the test may run it as another user) may leave a marker.
    std::filesystem::permissions(directory_.path(), std::filesystem::perms::all);
    std::filesystem::permissions(directory_.path() + "/started", std::filesystem::perms::all);
    for (const char* name : openers) {
        const std::string script = bin + "/" + name;
        // The marker's name ends in the shell's process id ($$), so two runs of one opener leave
        // two markers rather than one overwriting the other.
        std::ofstream(script) << "#!/bin/sh\necho \"$0 $*\" > \"" << directory_.path() << "/started/" << name
                              << ".$$\"\n";
        // Read and execute for everyone, so a program run as another user can still run the
        // scripts.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                 std::filesystem::perms::group_exec |
                                                 std::filesystem::perms::others_read |
                                                 std::filesystem::perms::others_exec);
    }
    std::filesystem::permissions(bin, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
}

std::string FakeOpeners::path() const { return directory_.path() + "/bin:/usr/bin:/bin"; }

std::vector<std::string> FakeOpeners::started() const {
    std::vector<std::string> found;
    for (const auto& marker : std::filesystem::directory_iterator(directory_.path() + "/started")) {
        std::string line = readFile(marker.path().string());
        while (!line.empty() && line.back() == '\n') line.pop_back();
        // The script's full path is cut to its file name: "/tmp/…/bin/xdg-open a b" becomes
        // "xdg-open a b".
        found.push_back(std::filesystem::path(line.substr(0, line.find(' '))).filename().string() +
                        line.substr(line.find(' ')));
    }
    return found;
}

}  // namespace vesmira::linuxtest
