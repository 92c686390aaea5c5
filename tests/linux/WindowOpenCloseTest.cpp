// Every window opens from its launch button at its stored position and size, modeless ones 200 ms
// after the click and modal ones at once, and goes about 200 ms after a click on its close button,
// leaving the window that opened it.
#include "tests/linux/support/ProgramFixture.h"

namespace vesmira::linuxtest {
namespace {

long long millisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class WindowOpenClose : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {
protected:
    // The time from a click to a modeless page window on the screen, its pause included, in this
    // run: a modal open must beat it by half a pause, however slow the machine makes both. The
    // window goes again, by a close request from the system, once its page shows: the engine has
    // started and settled by then, and does not slow the modal open that follows.
    long long modelessOpenTime() {
        const auto clicked = Clock::now();
        clickControl(WindowId::MainWindow, launchPathOf(WindowId::WeatherWindow).button);
        EXPECT_TRUE(waitShown(WindowId::WeatherWindow));
        const long long openedAfter = millisecondsSince(clicked);
        EXPECT_TRUE(waitForPage(WindowId::WeatherWindow));
        x->requestClose(shown(WindowId::WeatherWindow)->id);
        EXPECT_TRUE(waitGone(WindowId::WeatherWindow));
        return openedAfter;
    }
};

TEST_P(WindowOpenClose, OpensFromItsLaunchButtonAndClosesFromItsCloseButton) {
    startProgram();
    const WindowId window = GetParam();
    const WindowEntry& entry = catalogEntry(window);
    const LaunchPath path = launchPathOf(window);
    const long long modelessOpen = path.modal ? modelessOpenTime() : 0;
    if (path.opener != WindowId::MainWindow) open(path.opener);

    const auto launch = Scene(catalogEntry(path.opener)).pointOn(path.button);
    ASSERT_TRUE(launch);
    const auto clicked = Clock::now();
    clickAt(path.opener, *launch);
    ASSERT_TRUE(waitShown(window)) << nameOf(window) << " did not open";
    const long long openedAfter = millisecondsSince(clicked);
    if (path.modal) {
        EXPECT_LT(openedAfter, modelessOpen - 100)
            << "a modal window opens at once, half a pause sooner than a modeless one (" << modelessOpen << " ms)";
    } else {
        EXPECT_GE(openedAfter, 195) << "a modeless window opens after the 200 ms pause";
        EXPECT_LT(openedAfter, 700);
    }
    const TopLevel opened = *shown(window);
    EXPECT_EQ(opened.x, 50);
    EXPECT_EQ(opened.y, 50);
    EXPECT_EQ(opened.width, entry.width);
    EXPECT_EQ(opened.height, entry.height);
    if (!entry.caption.empty()) {
        EXPECT_EQ(opened.title, entry.caption);
    }
    EXPECT_EQ(x->iconSizes(opened.id),
              entry.icon == Icon::programIcon ? std::vector<std::string>{"48x48"} : std::vector<std::string>{});
    EXPECT_EQ(x->topLevels().back().id, opened.id) << "a newly opened window lies on top";
    EXPECT_TRUE(shown(path.opener)) << "the window that opened it stays";

    const auto close = Scene(entry).pointOn(closeButtonOf(window));
    ASSERT_TRUE(close);
    const auto closeClicked = Clock::now();
    clickAt(window, *close);
    ASSERT_TRUE(waitGone(window)) << nameOf(window) << " did not close";
    const long long closedAfter = millisecondsSince(closeClicked);
    EXPECT_GE(closedAfter, 195) << "the close sound leads the close by 200 ms";
    EXPECT_LT(closedAfter, 600);
    EXPECT_TRUE(shown(path.opener)) << "closing it leaves the window that opened it";
    EXPECT_TRUE(shown(WindowId::MainWindow));
    EXPECT_TRUE(program->process().running());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowOpenClose,
                         ::testing::Values(WindowId::AppCollectionWindow, WindowId::WeatherWindow,
                                           WindowId::MusicWindow, WindowId::WebTvWindow, WindowId::QqToolsWindow,
                                           WindowId::FunnyPicturesWindow, WindowId::RecipesWindow,
                                           WindowId::OffroadGameWindow, WindowId::ZombieGameWindow),
                         [](const auto& info) { return nameOf(info.param); });

using StartWindow = ProgramFixture;

TEST_F(StartWindow, MainWindowShowsAloneAtItsPlaceWithItsTitleAndIcon) {
    startProgram();
    const auto windows = x->topLevels();
    ASSERT_EQ(windows.size(), 1U);
    EXPECT_EQ(windows[0].x, 50);
    EXPECT_EQ(windows[0].y, 50);
    EXPECT_EQ(windows[0].width, 400);
    EXPECT_EQ(windows[0].height, 286);
    EXPECT_EQ(windows[0].title, "Vesmira");
    EXPECT_EQ(x->iconSizes(windows[0].id), std::vector<std::string>{"48x48"});
}

// A second click on a launch button whose modeless window is open brings that window to the
// front; there is never a second one.
class SecondLaunch : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {};

TEST_P(SecondLaunch, BringsTheOpenWindowToTheFront) {
    startProgram();
    const WindowId window = GetParam();
    const WindowEntry& entry = catalogEntry(window);
    open(window);
    // The page window covers MainWindow; the user brings MainWindow up as a window manager would.
    const auto main = shown(WindowId::MainWindow);
    ASSERT_TRUE(main);
    x->raise(main->id);
    ASSERT_TRUE(waitUntil([&] { return x->topLevels().back().id == main->id; }, 5s));
    clickControl(WindowId::MainWindow, launchPathOf(window).button);
    ASSERT_TRUE(waitUntil([&] { return x->topLevels().back().id != main->id; }, 3s))
        << nameOf(window) << " did not come to the front";
    EXPECT_EQ(x->topLevels().back().width, entry.width);
    EXPECT_EQ(x->countSized(entry.width, entry.height), 1);
}

INSTANTIATE_TEST_SUITE_P(ModelessWindows, SecondLaunch,
                         ::testing::Values(WindowId::MusicWindow, WindowId::WeatherWindow),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace vesmira::linuxtest
