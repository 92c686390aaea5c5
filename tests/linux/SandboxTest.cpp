// The web engine's sandbox, for a user who is not root: the program run as nobody opens a page
// window by a click, its page shows, and every renderer of the engine runs under its seccomp filter.
// Where the machine has no user namespaces, which the sandbox needs, the page window opens and
// closes as ever and shows no page: no page runs outside the sandbox.
#include "tests/linux/support/ProgramFixture.h"
#include "tests/linux/support/ProgramMemory.h"

#include <fstream>

namespace vesmira::linuxtest {
namespace {

// The process's seccomp mode: 2 where a filter confines it, 0 where nothing does.
std::string seccompOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Seccomp:")) return line.substr(line.find_first_not_of(" \t", 8));
    }
    return "gone";
}

class Sandbox : public ProgramFixture {
protected:
    // The renderers that run pages. Under the sandbox the zygote forks a second one, in namespaces
    // of its own but without the filter, which forks the renderers: a renderer forks no other.
    std::vector<pid_t> pageProcesses() {
        std::vector<pid_t> pages;
        for (const pid_t forked : renderers(program->process().pid())) {
            if (descendants(forked).empty()) pages.push_back(forked);
        }
        return pages;
    }

    void closeAll() {
        clickControl(WindowId::WeatherWindow, closeButtonOf(WindowId::WeatherWindow));
        ASSERT_TRUE(waitGone(WindowId::WeatherWindow)) << "the page window did not close";
        clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
        EXPECT_EQ(program->process().waitForExit(10s), 0);
        EXPECT_EQ(program->output(), "") << "the program reports nothing";
    }
};

TEST_F(Sandbox, ANonRootUsersPagesRunInSandboxedRenderers) {
    ASSERT_EQ(geteuid(), 0u) << "the test runs the program as nobody, through runuser, as root";
    startProgram({}, {}, "nobody");
    open(WindowId::WeatherWindow);
    EXPECT_TRUE(waitForPage(WindowId::WeatherWindow))
        << "the page did not show; the program wrote: " << program->output();

    const std::vector<pid_t> pages = pageProcesses();
    ASSERT_FALSE(pages.empty()) << "no renderer runs the page";
    for (const pid_t page : pages) EXPECT_EQ(seccompOf(page), "2") << "renderer " << page << " is not sandboxed";
    // The zygote that would fork helpers outside the sandbox is not started: nothing needs it.
    for (const pid_t engine : engineProcesses(program->process().pid())) {
        EXPECT_EQ(readFile("/proc/" + std::to_string(engine) + "/cmdline").find("--no-zygote-sandbox"),
                  std::string::npos)
            << "engine process " << engine << " is a zygote without the sandbox";
    }

    closeAll();
}

TEST_F(Sandbox, WithoutUserNamespacesThePageWindowWorksWithoutAPage) {
    ASSERT_EQ(geteuid(), 0u) << "the test runs the program as nobody, through runuser, as root";
    startProgram({}, {}, "nobody", VESMIRA_WITHOUT_USER_NAMESPACES);
    open(WindowId::WeatherWindow);
    // Long enough for the engine to start and load the page, where it would.
    std::vector<pid_t> pages;
    waitUntil(
        [&] {
            pages = pageProcesses();
            return !pages.empty() || !program->process().running();
        },
        4s, 50ms);
    ASSERT_TRUE(program->process().running()) << "the program ended; it wrote: " << program->output();
    EXPECT_EQ(pages, std::vector<pid_t>{}) << "a page runs without the sandbox's namespaces";
    EXPECT_FALSE(waitForPage(WindowId::WeatherWindow, 1s)) << "the page showed";
    closeAll();
}

}  // namespace
}  // namespace vesmira::linuxtest
