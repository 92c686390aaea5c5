// The program under a window manager (Openbox), as on a desktop: frameless windows at their
// place, minimize and restore, and a modal window that stays above the windows waiting for it.
#include "tests/linux/support/ProgramFixture.h"

#include "ui/Geometry.h"

#include <algorithm>
#include <thread>

namespace vesmira::linuxtest {
namespace {

class UnderAWindowManager : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(x->startWindowManager()) << "Openbox did not start";
        startProgram();
    }
};

TEST_F(UnderAWindowManager, WindowsShowFramelessAtTheirPlace) {
    parkPointer();
    EXPECT_EQ(screenDiffers(WindowId::MainWindow), std::vector<std::string>{});
    const Grab above = x->grab(windowLeft - 5, windowTop - 20, 410, 20);
    EXPECT_TRUE(std::ranges::all_of(above.pixels, [](const Rgb& pixel) { return pixel == Rgb{0, 0, 0}; }))
        << "something is drawn above MainWindow: a title bar or a frame";
    open(WindowId::WeatherWindow);
    parkPointer();
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    EXPECT_EQ(screenDiffers(WindowId::WeatherWindow), std::vector<std::string>{});
}

// A minimized window leaves the screen and stays loaded; its launch button brings it back.
TEST_F(UnderAWindowManager, MinimizeHidesTheWindowAndItsLaunchButtonRestoresIt) {
    open(WindowId::MusicWindow);
    clickControl(WindowId::MusicWindow, "图形按钮1");
    ASSERT_TRUE(waitGone(WindowId::MusicWindow)) << "MusicWindow was not minimized";
    EXPECT_TRUE(shown(WindowId::MainWindow));
    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitShown(WindowId::MusicWindow, 5s)) << "MusicWindow did not come back";
    EXPECT_EQ(x->countSized(857, 404), 1);
    const auto aboveMainWindow = [&] {
        const auto windows = x->topLevels();
        const auto music = std::ranges::find(windows, 857, &TopLevel::width);
        const auto main = std::ranges::find(windows, 400, &TopLevel::width);
        return music != windows.end() && main != windows.end() && music > main;
    };
    EXPECT_TRUE(waitUntil(aboveMainWindow, 3s)) << "MusicWindow is not in front of MainWindow";
}

// Minimizing a modal page window does not end the wait: the windows beneath still take no input.
TEST_F(UnderAWindowManager, AMinimizedModalWindowStillHoldsTheWindowsBeneath) {
    open(WindowId::WebTvWindow);
    clickControl(WindowId::WebTvWindow, "图形按钮1");
    ASSERT_TRUE(waitGone(WindowId::WebTvWindow)) << "WebTvWindow was not minimized";
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_FALSE(waitShown(WindowId::WeatherWindow, 1000ms)) << "MainWindow took a click while WebTvWindow waits";
    EXPECT_TRUE(program->process().running());
}

// A click on the part of MainWindow beside AppCollectionWindow leaves AppCollectionWindow on top.
TEST_F(UnderAWindowManager, AClickOnAWaitingWindowLeavesTheModalWindowOnTop) {
    open(WindowId::AppCollectionWindow);
    clickAt(WindowId::MainWindow, {350, 200});
    std::this_thread::sleep_for(500ms);
    parkPointer();
    EXPECT_EQ(screenDiffers(WindowId::AppCollectionWindow), std::vector<std::string>{})
        << "AppCollectionWindow went under MainWindow";
    clickControl(WindowId::AppCollectionWindow, "图形按钮2");
    EXPECT_TRUE(waitShown(WindowId::QqToolsWindow)) << "AppCollectionWindow takes input";
}

}  // namespace
}  // namespace vesmira::linuxtest
