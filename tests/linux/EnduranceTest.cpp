// A long day in a short run: every page window opened through its launch buttons, its page shown,
// and closed through its close button, cycle after cycle. Afterwards the program holds no more
// memory than it did once it had settled, no page process lives on, and only MainWindow is loaded.
//
// The cycle count comes from VESMIRA_ENDURANCE_CYCLES (20 by default, for CI; 200 for the long
// run from the command line):
//   VESMIRA_ENDURANCE_CYCLES=200 build/linux-test/tests/linux/linux_endurance_tests
#include "tests/linux/support/ProgramFixture.h"
#include "tests/linux/support/ProgramMemory.h"

#include <algorithm>
#include <iostream>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace vesmira::linuxtest {
namespace {

constexpr WindowId mainWindowPages[] = {WindowId::MusicWindow, WindowId::WebTvWindow, WindowId::WeatherWindow};
constexpr WindowId appPages[] = {WindowId::QqToolsWindow, WindowId::RecipesWindow, WindowId::FunnyPicturesWindow,
                                 WindowId::OffroadGameWindow, WindowId::ZombieGameWindow};

int cyclesWanted() {
    const char* value = std::getenv("VESMIRA_ENDURANCE_CYCLES");
    const int cycles = value ? std::atoi(value) : 0;
    return cycles > 0 ? cycles : 20;
}

// The memory of a run settles once the engine has started and its caches and pools have grown to
// what a page window needs; the baseline is taken there. A single reading swings by up to a tenth
// from cycle to cycle (the engine's helper processes grow and trim their heaps on their own), so
// each end is the middle of three cycles' readings. The long run takes its baseline at cycles
// 8 to 10 and allows 5% more over its last three cycles. The short run must take it earlier, at
// cycles 3 to 5, while the pools still grow a little, and allows 10%. A leak of what a page window
// holds (a renderer, a view, a page: tens of megabytes each) exceeds either within a few cycles.
struct MemoryBudget {
    int baselineCycle;  // the last of the three
    int allowedPercent;
};
MemoryBudget budgetFor(int cycles) { return cycles >= 40 ? MemoryBudget{10, 5} : MemoryBudget{5, 10}; }

long middleOfThree(const std::vector<long>& memory, std::size_t last) {
    std::vector<long> three(memory.begin() + static_cast<long>(last) - 2, memory.begin() + static_cast<long>(last) + 1);
    std::ranges::sort(three);
    return three[1];
}

class Endurance : public ProgramFixture {
protected:
    void openAndClose(WindowId window) {
        open(window);
        ASSERT_TRUE(waitForPage(window)) << nameOf(window) << " did not show its page";
        clickControl(window, closeButtonOf(window));
        ASSERT_TRUE(waitGone(window)) << nameOf(window) << " did not close";
    }

    void cycle() {
        for (const WindowId window : mainWindowPages) {
            ASSERT_NO_FATAL_FAILURE(openAndClose(window));
        }
        open(WindowId::AppCollectionWindow);
        for (const WindowId window : appPages) {
            ASSERT_NO_FATAL_FAILURE(openAndClose(window));
        }
        clickControl(WindowId::AppCollectionWindow, closeButtonOf(WindowId::AppCollectionWindow));
        ASSERT_TRUE(waitGone(WindowId::AppCollectionWindow));
    }

    std::string memoryByProcess() {
        std::ostringstream out;
        for (const auto& [name, kilobytes] : residentKilobytesByName(program->process().pid())) {
            out << name << " " << kilobytes / 1024 << " MB; ";
        }
        return out.str();
    }

    // Resident memory once the last page's renderer has gone: the middle of a few readings.
    long settledMemory() {
        const pid_t pid = program->process().pid();
        waitUntil([&] { return renderers(pid).empty(); }, 5s, 20ms);
        std::this_thread::sleep_for(300ms);
        std::vector<long> readings;
        for (int i = 0; i < 5; ++i) {
            readings.push_back(residentKilobytes(pid));
            std::this_thread::sleep_for(100ms);
        }
        std::ranges::sort(readings);
        return readings[readings.size() / 2];
    }
};

TEST_F(Endurance, PageWindowsOpenedAndClosedCycleAfterCycleLeaveNothingBehind) {
    const int cycles = cyclesWanted();
    const MemoryBudget budget = budgetFor(cycles);
    ASSERT_GE(cycles, budget.baselineCycle + 3) << "too few cycles to compare with the baseline";
    startProgram();

    std::vector<long> memory;  // after each cycle, in kilobytes
    std::string atBaseline;     // where the memory lay, process by process
    for (int done = 1; done <= cycles; ++done) {
        ASSERT_NO_FATAL_FAILURE(cycle()) << "in cycle " << done;
        ASSERT_TRUE(program->process().running()) << "the program ended in cycle " << done;
        memory.push_back(settledMemory());
        if (done == budget.baselineCycle) atBaseline = memoryByProcess();
    }
    std::ostringstream history;
    for (std::size_t i = 0; i < memory.size(); ++i) history << (i ? " " : "") << memory[i] / 1024;
    RecordProperty("resident_mb_per_cycle", history.str());
    const std::string atEnd = memoryByProcess();
    std::cout << "resident memory after each cycle (MB): " << history.str() << "\nby process, at the baseline: "
              << atBaseline << "\nby process, at the end: " << atEnd << "\n";

    const pid_t pid = program->process().pid();
    EXPECT_EQ(renderers(pid), std::vector<pid_t>{}) << "page processes outlived their windows";
    const auto windows = x->topLevels();
    ASSERT_EQ(windows.size(), 1U) << "more windows are shown than MainWindow";
    EXPECT_EQ(windows.front().width, 400);
    EXPECT_EQ(windows.front().height, 286);
    for (const WindowEntry& entry : windowCatalog()) {
        if (entry.id == WindowId::MainWindow) continue;
        EXPECT_EQ(x->countCreatedSized(entry.width, entry.height), 0) << entry.name << " is still loaded, if hidden";
    }

    const long baseline = middleOfThree(memory, static_cast<std::size_t>(budget.baselineCycle - 1));
    const long last = middleOfThree(memory, memory.size() - 1);
    EXPECT_LE(last * 100, baseline * (100 + budget.allowedPercent))
        << "resident memory grew from " << baseline / 1024 << " MB around cycle " << budget.baselineCycle << " to "
        << last / 1024 << " MB at the end, after " << cycles << " cycles (allowed: " << budget.allowedPercent
        << "%); per cycle: " << history.str() << "\nby process, at the baseline: " << atBaseline
        << "\nby process, at the end: " << atEnd;

    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    EXPECT_EQ(program->process().waitForExit(5s), 0);
    EXPECT_EQ(program->filesWritten(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vesmira::linuxtest
