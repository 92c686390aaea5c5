/*
 * Starts the program with an environment built from nothing: a fixed PATH, a private home that
 * holds every XDG directory and TMPDIR, a private runtime directory, the test's X display, and a
 * sound server address that leads nowhere unless one is given. The page server is made to answer
 * on the test port first. A user wraps the command in runuser and env, and a runner goes in front
 * of the whole command. Tests then read back the captured output, the files left in the home, and
 * whether MainWindow appeared.
 */
#include "tests/linux/support/Launcher.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vesmira::linuxtest {
namespace {

using namespace std::chrono_literals;

bool pageServerListens() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(VESMIRA_TEST_PAGE_PORT);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool listens = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return listens;
}

}  // namespace

bool ensurePageServer() {
    if (pageServerListens()) return true;
    // Both statics come into being on the first call that finds no server and last until the test
    // program exits; later calls find the server listening and return at once.
    static TemporaryDirectory directory;
    static ChildProcess server({"/usr/bin/python3", VESMIRA_TEST_PAGE_SERVER, std::to_string(VESMIRA_TEST_PAGE_PORT)},
                               {{"PATH", "/usr/bin:/bin"}}, {}, directory.path() + "/server.log");
    // Polled every 20 ms for up to 10 s.
    return waitUntil(pageServerListens, 10s, 20ms);
}

Launcher::Launcher(XSession& x, const std::string& pulseServer, const Environment& extra, const std::string& user,
                   const std::string& runner)
    : x_(x) {
    ensurePageServer();
    home_ = directory_.path() + "/home";
    const std::string runtime = directory_.path() + "/run";
    std::filesystem::create_directories(home_ + "/tmp");
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    Environment environment{
        {"PATH", "/usr/bin:/bin"},
        {"HOME", home_},
        {"XDG_RUNTIME_DIR", runtime},
        // Everywhere a program may write lies under the home that the test looks at.
        {"XDG_CONFIG_HOME", home_ + "/.config"},
        {"XDG_CACHE_HOME", home_ + "/.cache"},
        {"XDG_DATA_HOME", home_ + "/.local/share"},
        {"XDG_STATE_HOME", home_ + "/.local/state"},
        {"TMPDIR", home_ + "/tmp"},
        {"DISPLAY", x.displayName()},
        {"LANG", "C.UTF-8"},
        {"QT_QPA_PLATFORM", "xcb"},
        {"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"},
        {"PULSE_SERVER", pulseServer.empty() ? "unix:" + runtime + "/no-sound-server" : pulseServer},
    };
    // Entries in extra win over the ones above: {"PATH", some path} replaces the PATH, and
    // {"QT_QPA_PLATFORM", ""} removes that variable.
    for (const auto& [name, value] : extra) {
        if (value.empty()) {
            environment.erase(name);
        } else {
            environment[name] = value;
        }
    }
    std::vector<std::string> command{VESMIRA_TEST_PROGRAM};
    if (!user.empty()) {
        // The directory is handed to the user before the command is built; the command becomes
        // runuser -u user -- /usr/bin/env HOME=home program.
        handOver(user);
        // runuser sets the home to the user's own; env puts the test's back.
        command.insert(command.begin(), {"/usr/sbin/runuser", "-u", user, "--", "/usr/bin/env", "HOME=" + home_});
    }
    // The runner goes before everything, runuser included, so it runs the whole command line that
    // follows.
    if (!runner.empty()) command.insert(command.begin(), runner);
    process_ = ChildProcess(command, environment, directory_.path() + "/stdout", directory_.path() + "/stderr");
}

Launcher::~Launcher() { process_.terminate(); }

void Launcher::handOver(const std::string& user) {
    const passwd* account = getpwnam(user.c_str());
    // For an unknown user nothing is handed over, though the command still goes through runuser.
    if (!account) return;
    // Others may pass through the top directory to reach the home and runtime directory, but may
    // not list it.
    std::filesystem::permissions(directory_.path(), std::filesystem::perms::owner_all |
                                                        std::filesystem::perms::others_exec);
    for (const auto& item : std::filesystem::recursive_directory_iterator(directory_.path())) {
        // lchown changes symbolic links themselves rather than what they point at; the walk stops
        // at the first item that cannot be changed.
        if (lchown(item.path().c_str(), account->pw_uid, account->pw_gid) != 0) return;
    }
}

std::string Launcher::output() const {
    return readFile(directory_.path() + "/stdout") + readFile(directory_.path() + "/stderr");
}

std::vector<std::string> Launcher::filesWritten() const {
    std::vector<std::string> written;
    for (const auto& item : std::filesystem::recursive_directory_iterator(home_)) {
        const std::string path = item.path().string();
        // Only regular files count, minus the font cache and the sound server's cookie.
        const bool systemLibraries = path.starts_with(home_ + "/.cache/fontconfig/") ||
                                     path == home_ + "/.config/pulse/cookie";
        if (item.is_regular_file() && !systemLibraries) written.push_back(path);
    }
    return written;
}

bool Launcher::waitForStart() {
    return waitUntil(
        [&] {
            // The start counts only once a 400x286 window stands at 50,50; polled every 20 ms for
            // up to 30 s.
            const auto main = x_.windowSized(400, 286);
            return main && main->x == 50 && main->y == 50;
        },
        30s, 20ms);
}

}  // namespace vesmira::linuxtest
