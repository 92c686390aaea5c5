// The program's end, once the engine has shut down: each of the engine's helper processes is asked
// to end and reaped, one that stays is killed once the bound has passed, any other child is left
// alone, and processes that end all over the machine while it looks cannot upset it.
#include "qt/ChildProcesses.h"
#include "tests/linux/support/Processes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::linuxtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A child that the kernel names as it names the engine's helpers ("QtWebEngineProcess", cut to
// 15 bytes), or by another name; it waits until a signal ends it. Returned once it has its name.
pid_t startChildNamed(const char* name, bool ignoresTerminate) {
    int named[2];
    if (pipe(named) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_NAME, name);
        if (ignoresTerminate) signal(SIGTERM, SIG_IGN);
        (void)!write(named[1], "", 1);
        for (;;) pause();
    }
    char ready = 0;
    (void)!read(named[0], &ready, 1);
    close(named[0]);
    close(named[1]);
    return child;
}

// Gone and reaped: not even a zombie is left of it.
bool gone(pid_t pid) { return kill(pid, 0) == -1 && errno == ESRCH; }

struct EndCase {
    const char* name;
    bool ignoresTerminate;
};

class EngineProcessesEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(EngineProcessesEnd, EndsAndReapsTheEnginesHelpersLeavingOtherChildren) {
    const pid_t other = startChildNamed("pulseaudio", false);
    const pid_t helper = startChildNamed("QtWebEngineProcess", GetParam().ignoresTerminate);
    ASSERT_GT(other, 0);
    ASSERT_GT(helper, 0);

    const auto start = Clock::now();
    qt::endEngineProcesses(300ms);
    const auto took = Clock::now() - start;

    EXPECT_TRUE(gone(helper)) << "the engine's helper still runs, or was not reaped";
    EXPECT_FALSE(gone(other)) << "a child that is not the engine's was ended";
    // A helper that ignores the request is killed only once the bound has passed.
    if (GetParam().ignoresTerminate) {
        EXPECT_GE(took, 300ms);
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Helpers, EngineProcessesEnd,
                         ::testing::Values(EndCase{"EndsWhenAsked", false}, EndCase{"IsKilledAfterTheBound", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every process's files are read while it may end: a read then fails, which must not end the program.
TEST(EngineProcessesEndWhileOthersCome, ProcessesEndingAllAroundDoNotUpsetIt) {
    std::vector<ChildProcess> churn;
    for (int i = 0; i < 8; ++i) {
        churn.emplace_back(std::vector<std::string>{"/bin/sh", "-c", "while :; do /bin/true; done"},
                           Environment{{"PATH", "/usr/bin:/bin"}});
    }
    const auto until = Clock::now() + 3s;
    int rounds = 0;
    while (Clock::now() < until) {
        const pid_t helper = startChildNamed("QtWebEngineProcess", false);
        qt::endEngineProcesses(1s);
        ASSERT_TRUE(gone(helper)) << "round " << rounds << ": the engine's helper was not ended";
        ++rounds;
    }
    EXPECT_GT(rounds, 0);
}

}  // namespace
}  // namespace vesmira::linuxtest
