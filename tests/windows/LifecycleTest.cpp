// How windows come and go: modeless and modal opens, closes, the hint, pauses, the timer during
// a modal wait, system close requests (one during a pause), a press whose release is lost, and the program's end.
#include "WindowsProgram.h"

#include "tests/support/LaunchPaths.h"

namespace vesmira::wine {
namespace {

// A modeless open waits 200 ms after the click; so does every close.
TEST_F(WindowsProgram, ModelessWindowOpensAndClosesAfterTheirPauses) {
    const auto opening = clickAndTime(WindowId::MainWindow, "图形按钮4", WindowId::WeatherWindow, true);
    EXPECT_GE(opening, 180ms);
    EXPECT_LT(opening, 3s);

    const auto closing = clickAndTime(WindowId::WeatherWindow, "图形按钮7", WindowId::WeatherWindow, false);
    EXPECT_GE(closing, 180ms);
    EXPECT_LT(closing, 3s);
    EXPECT_TRUE(isOpen(WindowId::MainWindow));

    // A new load starts afresh.
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_TRUE(waitOpen(WindowId::WeatherWindow));
}

// Modal loads show at once and nest; the windows behind take no input while one waits; closing
// the innermost returns to the one that opened it.
TEST_F(WindowsProgram, ModalLoadsNestAndUnwindInOrder) {
    // A modeless open in the same run is the yardstick: a modal open beats it by half a pause,
    // however slow the machine makes both.
    const auto modeless = clickAndTime(WindowId::MainWindow, "图形按钮4", WindowId::WeatherWindow, true);
    clickControl(WindowId::WeatherWindow, "图形按钮7");
    ASSERT_TRUE(waitClosed(WindowId::WeatherWindow));
    const auto opening = clickAndTime(WindowId::MainWindow, "图形按钮1", WindowId::AppCollectionWindow, true);
    EXPECT_LT(opening, modeless - 100ms) << "a modal open has no pause; the modeless one took "
                                         << std::chrono::duration_cast<std::chrono::milliseconds>(modeless).count()
                                         << " ms";

    // MainWindow's weather button shows beside AppCollectionWindow but takes no click now.
    stage->click(screenX(330), screenY(50));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(isOpen(WindowId::WeatherWindow));

    clickControl(WindowId::AppCollectionWindow, "图形按钮1");
    ASSERT_TRUE(waitOpen(WindowId::WebTvWindow));
    EXPECT_TRUE(isOpen(WindowId::AppCollectionWindow));

    clickControl(WindowId::WebTvWindow, "图形按钮7");
    ASSERT_TRUE(waitClosed(WindowId::WebTvWindow));
    EXPECT_TRUE(isOpen(WindowId::AppCollectionWindow));
    EXPECT_TRUE(isOpen(WindowId::MainWindow));

    clickControl(WindowId::AppCollectionWindow, "图形按钮8");
    ASSERT_TRUE(waitClosed(WindowId::AppCollectionWindow));
    EXPECT_TRUE(isOpen(WindowId::MainWindow));
    EXPECT_EQ(stage->waitForExit(500ms), std::nullopt) << "the program goes on";

    // MainWindow takes input again.
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_TRUE(waitOpen(WindowId::WeatherWindow));
}

// Every close button, visited in turn: only those of MainWindow, MusicWindow and QqToolsWindow
// show the hint. Page windows but two open from AppCollectionWindow.
TEST_F(WindowsProgram, HintShowsOnExactlyTheThreeCloseButtonsThatHaveIt) {
    struct Case {
        WindowId window;
        const char* closeButton;
        bool hint;
    };
    using enum WindowId;
    const Case fromMain[] = {
        {WeatherWindow, "图形按钮7", false},
        {MusicWindow, "图形按钮7", true},
        {WebTvWindow, "图形按钮7", false},
    };
    const Case fromApps[] = {
        {QqToolsWindow, "图形按钮1", true},        {RecipesWindow, "图形按钮1", false},
        {FunnyPicturesWindow, "图形按钮1", false}, {OffroadGameWindow, "图形按钮1", false},
        {ZombieGameWindow, "图形按钮7", false},
    };
    auto visit = [](const Case& c) {
        const testsupport::LaunchPath& path = testsupport::launchPathOf(c.window);
        clickControl(path.opener, path.button);
        ASSERT_TRUE(waitOpen(c.window)) << entryOf(c.window).name;
        EXPECT_EQ(hintAppearsOver(c.window, c.closeButton), c.hint) << entryOf(c.window).name;
        clickControl(c.window, c.closeButton);
        ASSERT_TRUE(waitClosed(c.window)) << entryOf(c.window).name;
    };

    EXPECT_TRUE(hintAppearsOver(MainWindow, "图形按钮7"));
    for (const Case& c : fromMain) visit(c);
    clickControl(MainWindow, testsupport::launchPathOf(AppCollectionWindow).button);
    ASSERT_TRUE(waitOpen(AppCollectionWindow));
    EXPECT_FALSE(hintAppearsOver(AppCollectionWindow, "图形按钮8"));
    for (const Case& c : fromApps) visit(c);
}

// Input that comes during a pause waits for the handler to end: the weather button's window
// opens first, and only then the apps button's click opens AppCollectionWindow over it. Were the
// click taken during the pause, AppCollectionWindow's modal wait would hold WeatherWindow back.
TEST_F(WindowsProgram, InputDuringAPauseWaitsForTheHandlerToEnd) {
    clickControl(WindowId::MainWindow, "图形按钮4");
    std::this_thread::sleep_for(50ms);
    clickControl(WindowId::MainWindow, "图形按钮1");
    ASSERT_TRUE(waitOpen(WindowId::AppCollectionWindow));
    EXPECT_TRUE(waitOpen(WindowId::WeatherWindow, 1s));
    // Stacked in the order they opened: AppCollectionWindow's close button is on top.
    EXPECT_TRUE(Session::waitFor(
        [] { return matchControlPicture(WindowId::AppCollectionWindow, "图形按钮8", "CloseButtonPicture") > 0.9; },
        3s));
}

// While a modal window waits, the windows behind it go on painting and MainWindow's counter
// keeps its 10-second tick.
TEST_F(WindowsProgram, CounterTicksWhileAModalWindowWaits) {
    const Rect counter = shownOf(WindowId::MainWindow, "透明标签2");
    const auto before = stage->grab(screenX(counter.left), screenY(counter.top), counter.width, counter.height);
    clickControl(WindowId::MainWindow, "图形按钮1");
    ASSERT_TRUE(waitOpen(WindowId::AppCollectionWindow));
    ASSERT_TRUE(isEmpty(intersect(counter, Rect{0, 0, entryOf(WindowId::AppCollectionWindow).width,
                                                entryOf(WindowId::AppCollectionWindow).height})));
    EXPECT_TRUE(Session::waitFor(
        [&] {
            return stage->grab(screenX(counter.left), screenY(counter.top), counter.width, counter.height) != before;
        },
        14s));
    EXPECT_TRUE(isOpen(WindowId::AppCollectionWindow));
}

// A close request from the system (Alt+F4) closes the window; a second click on a close button
// while its window is already closing does no harm.
TEST_F(WindowsProgram, SystemCloseRequestsAndDoubleClosesAreHarmless) {
    clickControl(WindowId::MainWindow, "图形按钮4");
    ASSERT_TRUE(waitOpen(WindowId::WeatherWindow));
    std::this_thread::sleep_for(300ms);
    stage->key("F4", "Alt_L");
    EXPECT_TRUE(waitClosed(WindowId::WeatherWindow, 5s));
    EXPECT_TRUE(isOpen(WindowId::MainWindow));

    clickControl(WindowId::MainWindow, "图形按钮4");
    ASSERT_TRUE(waitOpen(WindowId::WeatherWindow));
    clickControl(WindowId::WeatherWindow, "图形按钮7");
    clickControl(WindowId::WeatherWindow, "图形按钮7");
    EXPECT_TRUE(waitClosed(WindowId::WeatherWindow, 5s));
    EXPECT_EQ(stage->waitForExit(500ms), std::nullopt) << "the program goes on";
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_TRUE(waitOpen(WindowId::WeatherWindow));
}

// A close request from the system that comes during a pause waits, like a click, for the handler
// that paused: the music button's handler restores the minimized MusicWindow once its pause is
// over, and only then does the request close it. Taken inside the pause, the request would close
// MusicWindow first, and the handler would open it afresh.
TEST_F(WindowsProgram, ACloseRequestDuringAPauseWaitsForTheHandlerToEnd) {
    ASSERT_NO_FATAL_FAILURE(openMusicWindowMinimized());
    const std::vector<unsigned long> minimized = stage->minimizedWindows();
    ASSERT_EQ(minimized.size(), 1u);

    clickControl(WindowId::MainWindow, "图形按钮2");
    std::this_thread::sleep_for(100ms);  // into the handler's 200 ms pause
    stage->requestClose(minimized.front());
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(isOpen(WindowId::MusicWindow)) << "closed inside the pause and opened again by the handler";
    EXPECT_TRUE(isOpen(WindowId::MainWindow));
    EXPECT_EQ(stage->waitForExit(500ms), std::nullopt) << "the program goes on";
}

// A click into a modal window's close pause whose button comes up only while the window goes:
// Wine hands the press on to the MainWindow button now under the pointer, but drops the release,
// which X sent to the window being destroyed. That press leaves no button holding the pointer:
// the next click opens its window, on another button as on the one pressed.
TEST_F(WindowsProgram, APressWhoseReleaseIsLostLeavesNoButtonHoldingThePointer) {
    struct Case {
        const char* button;
        WindowId opens;
        const char* closeButton;
    };
    const Case cases[] = {
        {"图形按钮1", WindowId::AppCollectionWindow, "图形按钮8"},
        {"图形按钮4", WindowId::WeatherWindow, "图形按钮7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(entryOf(c.opens).name);
        clickControl(WindowId::MainWindow, "图形按钮3");
        ASSERT_TRUE(waitOpen(WindowId::WebTvWindow));
        std::this_thread::sleep_for(300ms);
        clickControl(WindowId::WebTvWindow, "图形按钮7");
        std::this_thread::sleep_for(80ms);
        hover(WindowId::MainWindow, "图形按钮4");  // inside WebTvWindow, over MainWindow's weather button
        stage->press();
        std::this_thread::sleep_for(600ms);  // past the close pause, while the window goes
        stage->release();
        ASSERT_TRUE(waitClosed(WindowId::WebTvWindow));
        std::this_thread::sleep_for(2500ms);  // Wine waits 2 s for a window manager that is not there

        clickControl(WindowId::MainWindow, c.button);
        ASSERT_TRUE(waitOpen(c.opens, 3s)) << "the click went to the button still holding the pointer";
        clickControl(c.opens, c.closeButton);
        ASSERT_TRUE(waitClosed(c.opens));
        std::this_thread::sleep_for(2500ms);
    }
}

// Loading a window that is already loaded makes no second one: it comes back to the front,
// restored from its minimized state.
TEST_F(WindowsProgram, LoadingAnOpenWindowAgainRestoresIt) {
    const WindowEntry& music = entryOf(WindowId::MusicWindow);
    ASSERT_NO_FATAL_FAILURE(openMusicWindowMinimized());

    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
    std::this_thread::sleep_for(500ms);
    int musicWindows = 0;
    for (const ScreenWindow& window : stage->windows()) {
        musicWindows += window.width == music.width && window.height == music.height;
    }
    EXPECT_EQ(musicWindows, 1);
    EXPECT_TRUE(Session::waitFor(
        [] { return matchControlPicture(WindowId::MusicWindow, "图形按钮7", "CloseButtonPicture") > 0.97; }, 3s))
        << "painted in front again";
}

// A window still open goes with the program: MusicWindow, minimized (the test grants the request
// as a window manager would) so that MainWindow's close button is in view.
TEST_F(WindowsProgram, ClosingMainWindowEndsTheProgramWithStatusZero) {
    ASSERT_NO_FATAL_FAILURE(openMusicWindowMinimized());
    const auto closing = clickAndTime(WindowId::MainWindow, "图形按钮7", WindowId::MainWindow, false);
    EXPECT_GE(closing, 180ms);
    EXPECT_EQ(stage->waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace vesmira::wine
