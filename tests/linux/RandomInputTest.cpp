// Random input: thousands of clicks, presses, key strokes and hovers at random points of whatever
// windows are open, with random pauses; clicks that fall into a window's 200 ms close pause and
// double clicks on close buttons. The program never ends or crashes on its own, never shows a
// window twice nor a window of its own that the catalog does not hold (a dialog, a page's popup),
// and ends with status 0 when MainWindow's close button is finally clicked.
//
// VESMIRA_RANDOM_SEED repeats a run (the seed is printed with every failure);
// VESMIRA_RANDOM_EVENTS sets its length (1500 by default, for CI):
//   VESMIRA_RANDOM_SEED=1234 VESMIRA_RANDOM_EVENTS=10000 build/linux-test/tests/linux/linux_random_input_tests
#include "tests/linux/support/ProgramFixture.h"
#include "tests/linux/support/ProgramMemory.h"

#include "ui/Geometry.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace vesmira::linuxtest {
namespace {

unsigned seedWanted() {
    if (const char* value = std::getenv("VESMIRA_RANDOM_SEED")) return static_cast<unsigned>(std::strtoul(value, nullptr, 10));
    return std::random_device{}();
}

int eventsWanted() {
    const char* value = std::getenv("VESMIRA_RANDOM_EVENTS");
    const int events = value ? std::atoi(value) : 0;
    return events > 0 ? events : 1500;
}

std::optional<WindowId> windowOfSize(int width, int height) {
    for (const WindowEntry& entry : windowCatalog()) {
        if (entry.width == width && entry.height == height) return entry.id;
    }
    return std::nullopt;
}

Rect onScreen(const Rect& inWindow) { return {inWindow.left + windowLeft, inWindow.top + windowTop, inWindow.width, inWindow.height}; }

constexpr const char* keys[] = {"Escape", "Return", "space", "Tab", "a", "F4", "F5", "BackSpace", "Left", "Down"};

class RandomInput : public ProgramFixture {
protected:
    // The program's windows on the screen, from the lowest to the topmost. With no window manager
    // on the server, every managed top-level is one of the program's.
    std::vector<TopLevel> programWindows() {
        std::vector<TopLevel> found;
        for (const TopLevel& window : x->topLevels()) {
            if (!window.overrideRedirect) found.push_back(window);
        }
        return found;
    }

    std::set<WindowId> opened;  // every window that showed during the run

    // Each window shows at most once, and every window shown is one of the catalog's.
    void expectWellFormedScreen(int event) {
        std::map<WindowId, int> seen;
        for (const TopLevel& window : programWindows()) {
            const auto id = windowOfSize(window.width, window.height);
            ASSERT_TRUE(id) << "after event " << event << " a window of " << window.width << "x" << window.height
                            << " (\"" << window.title << "\") shows that the program does not have: a dialog or a popup";
            opened.insert(*id);
            ASSERT_EQ(++seen[*id], 1) << "after event " << event << " " << nameOf(*id) << " shows twice";
        }
    }

    Rect mainCloseButton() {
        const WindowEntry& main = catalogEntry(WindowId::MainWindow);
        return onScreen(visibleRect(main, *main.indexOf(closeButtonOf(WindowId::MainWindow))));
    }

    std::optional<WindowPoint> closePointOf(WindowId window) {
        return Scene(catalogEntry(window)).pointOn(closeButtonOf(window));
    }

    void pause(std::mt19937& random) {
        const int kind = std::uniform_int_distribution(0, 9)(random);
        const int ms = kind < 6 ? std::uniform_int_distribution(0, 30)(random)
                       : kind < 9 ? std::uniform_int_distribution(30, 250)(random)
                                  : std::uniform_int_distribution(250, 800)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    // A button clicked, and a third of the time clicked again within the 200 ms that an open or a
    // close waits: a launch clicked twice still opens one window.
    void clickTwiceOrOnce(WindowId window, WindowPoint point, std::mt19937& random) {
        clickAt(window, point);
        if (std::uniform_int_distribution(0, 2)(random) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 199)(random)));
        clickAt(window, point);
    }

    // One random act on a random window of those shown.
    void act(std::mt19937& random) {
        const auto windows = programWindows();
        if (windows.empty()) return;
        const TopLevel& target = windows[std::uniform_int_distribution<std::size_t>(0, windows.size() - 1)(random)];
        const auto id = windowOfSize(target.width, target.height);
        auto randomPoint = [&] {
            const Rect forbidden = mainCloseButton();
            while (true) {
                const int px = target.x + std::uniform_int_distribution(0, target.width - 1)(random);
                const int py = target.y + std::uniform_int_distribution(0, target.height - 1)(random);
                if (!contains(forbidden, px, py)) return std::pair{px, py};
            }
        };
        const int kind = std::uniform_int_distribution(0, 99)(random);
        if (kind < 35) {
            const auto [px, py] = randomPoint();
            x->click(px, py);
        } else if (kind < 55) {
            for (int moves = std::uniform_int_distribution(1, 6)(random); moves > 0; --moves) {
                const auto [px, py] = randomPoint();
                x->movePointer(px, py);
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 60)(random)));
            }
        } else if (kind < 65) {
            // Pressed in one place, released in another after a while.
            const auto [fromX, fromY] = randomPoint();
            x->movePointer(fromX, fromY);
            x->pressLeft();
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random)));
            const auto [toX, toY] = randomPoint();
            x->movePointer(toX, toY);
            x->releaseLeft();
        } else if (kind < 72) {
            x->pressKey(keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(random)]);
        } else if (kind < 85 && id && *id != WindowId::MainWindow) {
            // A launch or any other button of the window, found by the catalog.
            const WindowEntry& entry = catalogEntry(*id);
            const std::size_t control = std::uniform_int_distribution<std::size_t>(0, entry.controls.size() - 1)(random);
            if (entry.controls[control].kind() != ControlKind::ImageButton) return;
            if (const auto point = Scene(entry).pointOn(control)) clickTwiceOrOnce(*id, *point, random);
        } else if (kind < 85) {
            const WindowEntry& main = catalogEntry(WindowId::MainWindow);
            const char* launchers[] = {"图形按钮1", "图形按钮2", "图形按钮3", "图形按钮4"};
            const auto point = Scene(main).pointOn(launchers[std::uniform_int_distribution(0, 3)(random)]);
            clickTwiceOrOnce(WindowId::MainWindow, *point, random);
        } else if (id && *id != WindowId::MainWindow) {
            const auto close = closePointOf(*id);
            if (!close) return;
            clickAt(*id, *close);
            if (kind < 93) {
                // Another click while the window waits out its close pause: the same button (a
                // double click) or anywhere in the window.
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 199)(random)));
                if (kind < 89) {
                    clickAt(*id, *close);
                } else {
                    const auto [px, py] = randomPoint();
                    x->click(px, py);
                }
            }
        }
    }

    // Closes the windows through their close buttons, the topmost first, until MainWindow is alone.
    bool closeAllButMainWindow() {
        for (int attempt = 0; attempt < 30; ++attempt) {
            const auto windows = programWindows();
            if (windows.size() == 1 && windowOfSize(windows[0].width, windows[0].height) == WindowId::MainWindow) {
                return true;
            }
            for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
                const auto id = windowOfSize(window->width, window->height);
                if (!id || *id == WindowId::MainWindow) continue;
                clickAt(*id, *closePointOf(*id));
                waitGone(*id, 2s);
                break;
            }
        }
        return false;
    }
};

TEST_F(RandomInput, ThousandsOfRandomActsNeitherCrashNorDoubleAWindowAndTheCloseButtonStillEndsTheProgram) {
    const unsigned seed = seedWanted();
    const int events = eventsWanted();
    std::cout << "random input: seed " << seed << ", " << events << " events\n";
    SCOPED_TRACE("VESMIRA_RANDOM_SEED=" + std::to_string(seed));
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    startProgram();

    for (int event = 1; event <= events; ++event) {
        act(random);
        pause(random);
        ASSERT_TRUE(program->process().running())
            << "the program ended after event " << event << "; it wrote: " << program->output();
        ASSERT_NO_FATAL_FAILURE(expectWellFormedScreen(event));
    }

    std::cout << "windows that showed: " << opened.size() << " of " << windowCatalog().size() << "\n";
    EXPECT_GE(opened.size(), 3U) << "the input hardly reached the program";
    x->movePointer(0, 1023);
    x->releaseLeft();
    ASSERT_TRUE(closeAllButMainWindow()) << "the windows did not close through their close buttons";
    std::this_thread::sleep_for(300ms);
    const std::vector<pid_t> engine = engineProcesses(program->process().pid());
    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    EXPECT_EQ(program->process().waitForExit(5s), 0) << "the program wrote: " << program->output();
    EXPECT_TRUE(waitUntil([&] { return std::ranges::none_of(engine, processExists); }, 3s))
        << "an engine process outlived the program";
    EXPECT_EQ(program->output(), "") << "the program reports nothing";
    EXPECT_EQ(program->filesWritten(), std::vector<std::string>{}) << "the program writes nothing";
}

}  // namespace
}  // namespace vesmira::linuxtest
