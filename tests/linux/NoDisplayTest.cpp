// The program without a display it can open: it says so in one line on standard error and ends
// with status 1, where Qt alone would abort (and leave a core file) after lines meant for
// developers. Needs no X server of its own.
#include "tests/linux/support/Processes.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace vesmira::linuxtest {
namespace {

using namespace std::chrono_literals;

// A display name that no X server answers: far above the numbers that the tests' own servers take.
std::string displayWithoutServer() {
    for (int number = 900;; ++number) {
        const std::string name = ":" + std::to_string(number);
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) continue;
        Display* display = XOpenDisplay(name.c_str());
        if (!display) return name;
        XCloseDisplay(display);
    }
}

// The core limit is lifted while the test runs, and the program inherits it, so that an abort
// would leave its core file in the working directory where the kernel's default pattern puts it.
// Where the pattern hands cores to a collector instead, the exit status still tells an abort.
class CoreFilesAllowed {
public:
    CoreFilesAllowed() {
        getrlimit(RLIMIT_CORE, &saved_);
        rlimit lifted = saved_;
        lifted.rlim_cur = lifted.rlim_max;
        setrlimit(RLIMIT_CORE, &lifted);
    }
    ~CoreFilesAllowed() { setrlimit(RLIMIT_CORE, &saved_); }

private:
    rlimit saved_{};
};

struct NoDisplayCase {
    const char* name;
    bool displaySet;
};

void PrintTo(const NoDisplayCase& tried, std::ostream* out) { *out << tried.name; }

class NoDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, SaysSoInOneLineAndExitsWithStatusOne) {
    const NoDisplayCase& tried = GetParam();
    TemporaryDirectory directory;
    const std::string& home = directory.path();
    Environment environment{{"PATH", "/usr/bin:/bin"}, {"HOME", home}, {"XDG_RUNTIME_DIR", home}, {"LANG", "C.UTF-8"}};
    const std::string display = tried.displaySet ? displayWithoutServer() : std::string();
    if (tried.displaySet) environment["DISPLAY"] = display;
    std::optional<int> status;
    {
        const CoreFilesAllowed coreFiles;
        // env -C starts the program in its home, where a core file would land.
        ChildProcess program({"/usr/bin/env", "-C", home, VESMIRA_TEST_PROGRAM}, environment, home + "/.stdout",
                             home + "/.stderr");
        status = program.waitForExit(20s);
    }
    ASSERT_TRUE(status) << "the program still runs";
    EXPECT_EQ(*status, 1) << "a negative status is the signal that ended it";
    const std::string errors = readFile(home + "/.stderr");
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_TRUE(errors.ends_with('\n')) << errors;
    EXPECT_NE(errors.find("display"), std::string::npos) << errors;
    if (tried.displaySet) {
        EXPECT_NE(errors.find("\"" + display + "\""), std::string::npos) << errors;
    }
    EXPECT_EQ(readFile(home + "/.stdout"), "");
    for (const auto& item : std::filesystem::directory_iterator(home)) {
        EXPECT_FALSE(item.path().filename().string().starts_with("core")) << "left " << item.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoDisplay,
                         ::testing::Values(NoDisplayCase{"displayUnset", false},
                                           NoDisplayCase{"displayWithoutServer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmira::linuxtest
