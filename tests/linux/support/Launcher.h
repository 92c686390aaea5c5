// The real program under test, on the test's own X server: a private home and runtime directory,
// its output captured, no sound server unless the test gives one, and the page server on
// 127.0.0.1 that the test build's page addresses point at.
#pragma once

#include "tests/linux/support/Processes.h"
#include "tests/linux/support/XSession.h"

#include <memory>
#include <string>
#include <vector>

namespace vesmira::linuxtest {

// Starts the page server unless one already listens on the test port (ctest starts one for the
// whole run); a server started here lasts as long as the test program.
bool ensurePageServer();

class Launcher {
public:
    // pulseServer: where the program finds its sound server; empty for none at all. extra: more
    // variables for the program's environment, or others in place of its own (PATH); one given
    // empty is left out.
    // user: runs the program as that user (through runuser, the test being root), its home and
    // runtime directory theirs; empty for the test's own user. runner: a program that runs it, the
    // program's command line following.
    explicit Launcher(XSession& x, const std::string& pulseServer = {}, const Environment& extra = {},
                      const std::string& user = {}, const std::string& runner = {});
    ~Launcher();

    ChildProcess& process() { return process_; }
    std::string output() const;  // what the program wrote to stdout and stderr
    const std::string& home() const { return home_; }
    // Files that the program left under its home, but for what the system's libraries keep there
    // for every program: the font cache and the sound server's cookie.
    std::vector<std::string> filesWritten() const;
    // MainWindow is on the screen: the program has started.
    bool waitForStart();

private:
    void handOver(const std::string& user);

    XSession& x_;
    TemporaryDirectory directory_;
    std::string home_;
    ChildProcess process_;
};

}  // namespace vesmira::linuxtest
