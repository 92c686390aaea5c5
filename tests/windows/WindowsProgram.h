// The fixture of the tests that run the x86-64 build of the Windows program under wine64 in
// Xvfb: real windows, real pointer input through XTest, pixels read back from the screen and
// compared with the artwork. Every window opens at (50, 50).
#pragma once

#include "JpegPicture.h"
#include "WineSession.h"

#include "catalog/WindowCatalog.h"
#include "ui/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace vesmira::wine {

inline const std::string exe64 = std::string(VESMIRA_WINDOWS_EXE_DIR) + "/win64/win32/Vesmira.exe";
inline constexpr int tolerance = 16;  // two JPEG decoders may differ by a few levels

// One Xvfb and one Wine prefix for the whole run.
extern Session* stage;

inline const WindowEntry& entryOf(WindowId id) { return catalogEntry(id); }
inline Rect rectOf(WindowId id, std::string_view control) {
    const WindowEntry& entry = entryOf(id);
    return windowRect(entry, *entry.indexOf(control));
}
inline Rect shownOf(WindowId id, std::string_view control) {
    const WindowEntry& entry = entryOf(id);
    return visibleRect(entry, *entry.indexOf(control));
}
// Screen points of window points.
constexpr int screenX(int x) { return 50 + x; }
constexpr int screenY(int y) { return 50 + y; }

class WindowsProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(stage, nullptr);
        stage->moveTo(1200, 1000);
        stage->start(exe64);
        const WindowEntry& main = entryOf(WindowId::MainWindow);
        ASSERT_TRUE(stage->waitForWindow(main.width, main.height, 30s)) << "MainWindow did not appear";
        std::this_thread::sleep_for(300ms);  // the first paint
    }
    void TearDown() override { stage->kill(); }

    static bool isOpen(WindowId id) { return stage->hasWindow(entryOf(id).width, entryOf(id).height); }
    static bool waitOpen(WindowId id, Clock::duration timeout = 10s) {
        return stage->waitForWindow(entryOf(id).width, entryOf(id).height, timeout).has_value();
    }
    static bool waitClosed(WindowId id, Clock::duration timeout = 10s) {
        return stage->waitUntilGone(entryOf(id).width, entryOf(id).height, timeout);
    }
    static void clickControl(WindowId id, std::string_view control) {
        const Rect shown = shownOf(id, control);
        stage->click(screenX(shown.left + shown.width / 2), screenY(shown.top + shown.height / 2));
    }
    static void hover(WindowId id, std::string_view control) {
        const Rect shown = shownOf(id, control);
        stage->moveTo(screenX(shown.left + shown.width / 2), screenY(shown.top + shown.height / 2));
    }
    // MusicWindow, opened from MainWindow and minimized by its own button: the test grants the
    // request as a window manager would, so that the window leaves the screen.
    static void openMusicWindowMinimized() {
        const WindowEntry& music = entryOf(WindowId::MusicWindow);
        clickControl(WindowId::MainWindow, "图形按钮2");
        ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
        clickControl(WindowId::MusicWindow, "图形按钮1");
        ASSERT_TRUE(stage->waitForMinimizeRequest(music.width, music.height, 5s, true));
        ASSERT_TRUE(waitClosed(WindowId::MusicWindow, 5s));
    }
    // Clicks and measures the time until the window has appeared (or gone).
    static Clock::duration clickAndTime(WindowId window, std::string_view control, WindowId watched, bool appears) {
        const Rect shown = shownOf(window, control);
        stage->moveTo(screenX(shown.left + shown.width / 2), screenY(shown.top + shown.height / 2));
        std::this_thread::sleep_for(100ms);
        stage->press();
        stage->release();
        const auto start = Clock::now();
        const bool done = appears ? waitOpen(watched) : waitClosed(watched);
        EXPECT_TRUE(done);
        return Clock::now() - start;
    }

    // The share of the shown part of `area` (window points) whose screen pixels match the picture
    // drawn at its own size from `origin`.
    static double matchOwnSize(const Rect& area, const Picture& picture, int originX, int originY) {
        const auto pixels = stage->grab(screenX(area.left), screenY(area.top), area.width, area.height);
        int matching = 0;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const int px = area.left + x - originX, py = area.top + y - originY;
                if (px < picture.width && py < picture.height &&
                    near(pixels[static_cast<std::size_t>(y * area.width + x)], picture.at(px, py), tolerance)) {
                    ++matching;
                }
            }
        }
        return static_cast<double>(matching) / (area.width * area.height);
    }
    static double matchControlPicture(WindowId id, std::string_view control, const std::string& picture) {
        const Rect rect = rectOf(id, control);
        return matchOwnSize(shownOf(id, control), loadPicture(picture), rect.left, rect.top);
    }
    static double matchStretched(WindowId id, std::string_view control, const std::string& name, const Rect& area) {
        const Rect rect = rectOf(id, control);
        const Picture picture = loadPicture(name);
        const auto pixels = stage->grab(screenX(area.left), screenY(area.top), area.width, area.height);
        int matching = 0;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const Rgb expected =
                    picture.stretchedAt(area.left + x - rect.left, area.top + y - rect.top, rect.width, rect.height);
                if (near(pixels[static_cast<std::size_t>(y * area.width + x)], expected, 24)) ++matching;
            }
        }
        return static_cast<double>(matching) / (area.width * area.height);
    }
    // Pixels of the label's rectangle: how many are glyph-dark, how many show the picture below.
    struct LabelLook {
        int dark = 0;
        int showingBelow = 0;
        int total = 0;
    };
    static LabelLook lookOfLabel(const Rect& area, const Picture& below, int originX, int originY) {
        const auto pixels = stage->grab(screenX(area.left), screenY(area.top), area.width, area.height);
        LabelLook look;
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const Rgb seen = pixels[static_cast<std::size_t>(y * area.width + x)];
                ++look.total;
                if (seen.r + seen.g + seen.b < 200) ++look.dark;
                if (near(seen, below.at(area.left + x - originX, area.top + y - originY), tolerance))
                    ++look.showingBelow;
            }
        }
        return look;
    }
    // A window that is none of the catalog's: a tooltip, or a dialog.
    static std::vector<ScreenWindow> foreignWindows() {
        std::vector<ScreenWindow> foreign;
        for (const ScreenWindow& window : stage->windows()) {
            bool ours = false;
            for (const WindowEntry& entry : windowCatalog()) {
                ours = ours || (window.width == entry.width && window.height == entry.height);
            }
            if (!ours) foreign.push_back(window);
        }
        return foreign;
    }
    static bool hintAppearsOver(WindowId id, std::string_view closeButton) {
        stage->moveTo(1200, 1000);
        std::this_thread::sleep_for(300ms);
        hover(id, closeButton);
        const bool appeared = Session::waitFor([] { return !foreignWindows().empty(); }, 2500ms);
        stage->moveTo(1200, 1000);
        Session::waitFor([] { return foreignWindows().empty(); }, 3s);
        return appeared;
    }
};

}  // namespace vesmira::wine
