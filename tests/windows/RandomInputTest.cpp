// Random input for the Windows program under Wine: clicks, presses, key strokes and hovers at random
// points of whatever windows are open, with random pauses, presses in a window's 200 ms close
// pause (some let go only once the window has gone) and double clicks on close buttons. The
// program never ends on its own, never shows a window twice nor a dialog, and ends with status 0
// when MainWindow's close button is finally clicked.
// The server has no window manager: the test plays its part in minimizing, so that a minimized
// window leaves the screen, and at the end fetches such windows back as a taskbar would.
// VESMIRA_RANDOM_SEED repeats a run (the seed is printed with every failure); VESMIRA_RANDOM_EVENTS
// sets its length (400 by default).
#include "WindowsProgram.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>

namespace vesmira::wine {
namespace {

std::optional<WindowId> windowOfSize(int width, int height) {
    for (const WindowEntry& entry : windowCatalog()) {
        if (entry.width == width && entry.height == height) return entry.id;
    }
    return std::nullopt;
}

std::string_view closeButtonOf(WindowId id) {
    for (const ControlEntry& control : entryOf(id).controls) {
        if (control.binding && control.binding->handlerName.ends_with("::onCloseClicked")) return control.name;
    }
    return {};
}

constexpr const char* keys[] = {"Escape", "Return", "space", "Tab", "a", "F4", "BackSpace", "Left"};

class WindowsRandomInput : public WindowsProgram {
protected:
    // A screen point inside the window, but not on MainWindow's close button.
    std::pair<int, int> randomPoint(const ScreenWindow& window) {
        const Rect forbidden = shownOf(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
        while (true) {
            const int x = window.x + std::uniform_int_distribution(0, window.width - 1)(random);
            const int y = window.y + std::uniform_int_distribution(0, window.height - 1)(random);
            if (!contains(forbidden, x - 50, y - 50)) return {x, y};
        }
    }

    void clickClose(WindowId id) {
        const Rect shown = shownOf(id, closeButtonOf(id));
        stage->click(screenX(shown.left + shown.width / 2), screenY(shown.top + shown.height / 2));
    }

    void act() {
        const auto windows = stage->windows();
        if (windows.empty()) return;
        const ScreenWindow target = windows[std::uniform_int_distribution<std::size_t>(0, windows.size() - 1)(random)];
        const auto id = windowOfSize(target.width, target.height);
        const int kind = std::uniform_int_distribution(0, 99)(random);
        if (kind < 35) {
            const auto [x, y] = randomPoint(target);
            stage->click(x, y);
        } else if (kind < 55) {
            for (int moves = std::uniform_int_distribution(1, 5)(random); moves > 0; --moves) {
                const auto [x, y] = randomPoint(target);
                stage->moveTo(x, y);
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 60)(random)));
            }
        } else if (kind < 63) {
            const auto [fromX, fromY] = randomPoint(target);
            stage->moveTo(fromX, fromY);
            stage->press();
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 400)(random)));
            const auto [toX, toY] = randomPoint(target);
            stage->moveTo(toX, toY);
            stage->release();
        } else if (kind < 70) {
            stage->key(keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(random)]);
        } else if (kind < 85 && id) {
            // One of the window's buttons, found by the catalog (MainWindow's close button aside).
            const WindowEntry& entry = entryOf(*id);
            const std::size_t control = std::uniform_int_distribution<std::size_t>(0, entry.controls.size() - 1)(random);
            if (entry.controls[control].kind() != ControlKind::ImageButton) return;
            if (*id == WindowId::MainWindow && entry.controls[control].name == closeButtonOf(*id)) return;
            clickControl(*id, entry.controls[control].name);
            if (std::uniform_int_distribution(0, 2)(random) == 0) {
                // Again within the 200 ms that an open or a close waits: still one window.
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 199)(random)));
                clickControl(*id, entry.controls[control].name);
            }
        } else if (id && *id != WindowId::MainWindow) {
            clickClose(*id);
            if (kind < 93) {
                std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 199)(random)));
                if (kind < 89) {
                    clickClose(*id);
                } else {
                    // A press anywhere in the window, let go a moment later, often once it has gone.
                    const auto [x, y] = randomPoint(target);
                    stage->moveTo(x, y);
                    stage->press();
                    std::this_thread::sleep_for(
                        std::chrono::milliseconds(std::uniform_int_distribution(0, 600)(random)));
                    stage->release();
                }
            }
        }
    }

    void pause() {
        const int kind = std::uniform_int_distribution(0, 9)(random);
        const int ms = kind < 6 ? std::uniform_int_distribution(0, 30)(random)
                       : kind < 9 ? std::uniform_int_distribution(30, 250)(random)
                                  : std::uniform_int_distribution(250, 800)(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    // Each catalog window shows at most once; anything else is a hint line or it is a dialog.
    void expectWellFormedScreen(int event) {
        std::map<WindowId, int> seen;
        for (const ScreenWindow& window : stage->windows()) {
            const auto id = windowOfSize(window.width, window.height);
            if (!id) {
                ASSERT_TRUE(window.width <= 400 && window.height <= 40)
                    << "after event " << event << " a window of " << window.width << "x" << window.height
                    << " shows: a dialog";
                continue;
            }
            opened.insert(*id);
            ASSERT_EQ(++seen[*id], 1) << "after event " << event << " " << entryOf(*id).name << " shows twice";
        }
    }

    std::string shownWindows() {
        std::string list;
        for (const ScreenWindow& window : stage->windows()) {
            list += std::to_string(window.width) + "x" + std::to_string(window.height) + "+" + std::to_string(window.x) +
                    "+" + std::to_string(window.y) + " ";
        }
        return list;
    }

    // The catalog windows shown but MainWindow, from the bottom to the top.
    std::vector<WindowId> shownButMainWindow() {
        std::vector<WindowId> shown;
        for (const ScreenWindow& window : stage->windows()) {
            const auto id = windowOfSize(window.width, window.height);
            if (id && *id != WindowId::MainWindow) shown.push_back(*id);
        }
        return shown;
    }

    // Closes the windows through their close buttons, the topmost first, until MainWindow is
    // alone and stays so. Where the topmost window takes no click and nothing else changes, a
    // minimized modal window waits, and it is the last one minimized: it comes back from the
    // taskbar. Windows minimized before it take no restore while it waits, so they come back only
    // afterwards.
    bool closeAllButMainWindow() {
        for (int attempt = 0; attempt < 30; ++attempt) {
            stage->grantMinimizeRequests();
            const std::vector<WindowId> shown = shownButMainWindow();
            if (!shown.empty()) {
                clickClose(shown.back());
                if (waitClosed(shown.back(), 5s)) continue;
            }
            const auto minimized = stage->minimizedWindows();
            if (shown.empty() && minimized.empty()) {
                // Input still queued may open a window yet: each window that goes holds the
                // program for 2 s under Wine, which waits for a window manager that is not there.
                const bool changed = Session::waitFor(
                    [&] { return !shownButMainWindow().empty() || !stage->minimizedWindows().empty(); }, 4s);
                if (!changed) return true;
                continue;
            }
            if (!minimized.empty() && shownButMainWindow() == shown) {
                stage->restore(minimized.back());
                std::this_thread::sleep_for(500ms);
            }
        }
        return false;
    }

    std::mt19937 random;
    std::set<WindowId> opened;  // every window that showed during the run
};

TEST_F(WindowsRandomInput, RandomActsNeitherEndTheProgramNorDoubleAWindowAndTheCloseButtonStillEndsIt) {
    const char* seedText = std::getenv("VESMIRA_RANDOM_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    const char* eventsText = std::getenv("VESMIRA_RANDOM_EVENTS");
    const int events = eventsText && std::atoi(eventsText) > 0 ? std::atoi(eventsText) : 400;
    std::cout << "random input: seed " << seed << ", " << events << " events\n";
    SCOPED_TRACE("VESMIRA_RANDOM_SEED=" + std::to_string(seed));
    random.seed(seed);

    for (int event = 1; event <= events; ++event) {
        act();
        pause();
        stage->grantMinimizeRequests();  // a minimized window leaves the screen
        ASSERT_EQ(stage->waitForExit(0ms), std::nullopt) << "the program ended after event " << event;
        ASSERT_NO_FATAL_FAILURE(expectWellFormedScreen(event));
    }
    std::cout << "windows that showed: " << opened.size() << " of " << windowCatalog().size() << "\n";
    EXPECT_GE(opened.size(), 3U) << "the input hardly reached the program";
    stage->moveTo(1200, 1000);
    stage->release();
    ASSERT_TRUE(closeAllButMainWindow()) << "the windows did not close through their close buttons";
    std::this_thread::sleep_for(300ms);
    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    EXPECT_EQ(stage->waitForExit(10s), std::optional<int>(0)) << "windows shown: " << shownWindows();
}

}  // namespace
}  // namespace vesmira::wine
