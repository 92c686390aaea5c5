// Each binding's exact sequence of service calls and their times on the virtual clock.
#include "tests/core/ProgramFixture.h"
#include "tests/support/LaunchPaths.h"

#include <gtest/gtest.h>

namespace vesmira {
namespace {

using Lines = std::vector<std::string>;
using enum WindowId;

// A control to click, named as in the window's catalog entry.
struct Step {
    WindowId window;
    std::string_view control;
};

// One handler's case; the reach is replayed first so that the clicked button's window is open, and
// the expected lines are offsets that the test turns into absolute times.
struct SequenceCase {
    std::string_view handler;
    std::vector<Step> reach;  // clicks, one second apart, that open the window holding the button
    Step click;               // clicked at t=10, after the reach
    Lines expected;           // relative to the click: "+0 playSound ClickSound"
};

// Lets gtest name each parameter by its handler alone, rather than dumping the steps and lines.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.handler; }

class HandlerSequence : public ProgramTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(HandlerSequence, makesExactlyItsCallsAtTheirTimes) {
    const SequenceCase& c = GetParam();
    // The first click comes a second after start-up, which runs at t=0. With a reach of two steps
    // the clicks fall at 1000 and 2000 and the handler's own click at 3000.
    std::int64_t time = 1000;
    for (const Step& step : c.reach) {
        click(time, step.window, step.control);
        time += 1000;
    }
    const std::int64_t clicked = time;
    click(clicked, c.click.window, c.click.control);
    Lines seen;
    std::int32_t hinted = 0;  // the handle of the button that gets the hint, while it exists
    // The calls are read at the end of the one-second window after the click, so a pause of 200
    // and its delayed calls are already recorded. The check must be scheduled before run().
    check(clicked + 1000, [&] {
        seen = callsBetween(clicked, clicked + 1000);
        for (const WindowId window : {MusicWindow, QqToolsWindow}) {
            // The handle is read only while that window exists, so for the close cases it stays 0.
            // These are the two buttons whose hint the launch cases expect.
            if (ui.window(window)) hinted = handleOf(window, window == MusicWindow ? "图形按钮7" : "图形按钮1");
        }
    });
    // Ends the program right after the check, so no later call can slip into the window being
    // compared.
    endProgramAt(clicked + 1000);
    run();

    Lines expected;
    for (std::string line : c.expected) {
        const std::size_t blank = line.find(' ');
        // Only the first " H" in a line is replaced. For example "+200 setHoverHint H 关闭 false
        // false" becomes "+200 setHoverHint 42 关闭 false false" when the handle is 42.
        if (const std::size_t h = line.find(" H"); h != std::string::npos)
            line.replace(h + 1, 1, std::to_string(hinted));
        // The offset sits between the leading '+' and the first blank. With clicked=3000, "+200
        // destroyWindow X" becomes "t=3200 destroyWindow X".
        expected.push_back("t=" + std::to_string(clicked + std::stoll(line.substr(1, blank - 1))) + line.substr(blank));
    }
    EXPECT_EQ(seen, expected);
}

// The clicks, one second apart, that open the window from MainWindow.
std::vector<Step> reachOf(WindowId window) {
    // Recursion stops here, so the steps run outward from MainWindow: each window's opener
    // contributes its own reach before the click on its launch button.
    if (window == MainWindow) return {};
    const testsupport::LaunchPath& path = testsupport::launchPathOf(window);
    std::vector<Step> steps = reachOf(path.opener);
    steps.push_back({path.opener, path.button});
    return steps;
}

// A click on a button of the window, once the window is open.
SequenceCase clickIn(std::string_view handler, WindowId window, std::string_view button, Lines expected) {
    // The click comes a second after the last reach step, in the window that the reach has opened.
    return {handler, reachOf(window), {window, button}, std::move(expected)};
}
// Every close button: the close sound, the pause, then its own window goes.
SequenceCase closing(std::string_view handler, WindowId window, std::string_view button) {
    // The destroyed window is named by its catalog name, and the destroy call lands 200 ms after
    // the click, when the pause ends.
    const std::string name(catalogEntry(window).name);
    return clickIn(handler, window, button, {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow " + name});
}
// A click on the launch button of the target window.
SequenceCase launch(std::string_view handler, WindowId target, Lines expected) {
    const testsupport::LaunchPath& path = testsupport::launchPathOf(target);
    // The button lives in the opener, so only the opener's reach is replayed, not the target's.
    return clickIn(handler, path.opener, path.button, std::move(expected));
}

// Music and Weather pause 200 before loading, so their load falls at +200. Music and QqTools also
// attach the close hint to the new window's button.
INSTANTIATE_TEST_SUITE_P(
    Launch, HandlerSequence,
    testing::Values(launch("MainWindow::onAppsClicked", AppCollectionWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow AppCollectionWindow modal"}),
                    launch("MainWindow::onMusicClicked", MusicWindow,
                           {"+0 playSound ClickSound", "+0 pause 200", "+200 loadWindow MusicWindow modeless",
                            "+200 nativeHandle MusicWindow 图形按钮7 -> H", "+200 setHoverHint H 关闭 false false"}),
                    launch("MainWindow::onTvClicked", WebTvWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow WebTvWindow modal"}),
                    launch("MainWindow::onWeatherClicked", WeatherWindow,
                           {"+0 playSound ClickSound", "+0 pause 200", "+200 loadWindow WeatherWindow modeless"}),
                    // The second way to WebTvWindow, beside the one from MainWindow.
                    clickIn("AppCollectionWindow::onTvClicked", AppCollectionWindow, "图形按钮1",
                            {"+0 playSound ClickSound", "+0 loadWindow WebTvWindow modal"}),
                    launch("AppCollectionWindow::onQqClicked", QqToolsWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow QqToolsWindow modal",
                            "+0 nativeHandle QqToolsWindow 图形按钮1 -> H", "+0 setHoverHint H 关闭 false false"}),
                    launch("AppCollectionWindow::onRecipesClicked", RecipesWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow RecipesWindow modal"}),
                    launch("AppCollectionWindow::onFunnyClicked", FunnyPicturesWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow FunnyPicturesWindow modal"}),
                    launch("AppCollectionWindow::onOffroadClicked", OffroadGameWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow OffroadGameWindow modal"}),
                    launch("AppCollectionWindow::onZombieClicked", ZombieGameWindow,
                           {"+0 playSound ClickSound", "+0 loadWindow ZombieGameWindow modal"})));

// Each case closes the window that the reach has just opened.
INSTANTIATE_TEST_SUITE_P(
    Close, HandlerSequence,
    testing::Values(closing("AppCollectionWindow::onCloseClicked", AppCollectionWindow, "图形按钮8"),
                    closing("WeatherWindow::onCloseClicked", WeatherWindow, "图形按钮7"),
                    closing("MusicWindow::onCloseClicked", MusicWindow, "图形按钮7"),
                    closing("WebTvWindow::onCloseClicked", WebTvWindow, "图形按钮7"),
                    closing("ZombieGameWindow::onCloseClicked", ZombieGameWindow, "图形按钮7"),
                    closing("QqToolsWindow::onCloseClicked", QqToolsWindow, "图形按钮1"),
                    closing("FunnyPicturesWindow::onCloseClicked", FunnyPicturesWindow, "图形按钮1"),
                    closing("RecipesWindow::onCloseClicked", RecipesWindow, "图形按钮1"),
                    closing("OffroadGameWindow::onCloseClicked", OffroadGameWindow, "图形按钮1")));

// Minimize makes one call and no sound.
INSTANTIATE_TEST_SUITE_P(Minimize, HandlerSequence,
                         testing::Values(clickIn("MusicWindow::onMinimizeClicked", MusicWindow, "图形按钮1",
                                                 {"+0 setDisplayState MusicWindow 2"}),
                                         clickIn("WebTvWindow::onMinimizeClicked", WebTvWindow, "图形按钮1",
                                                 {"+0 setDisplayState WebTvWindow 2"})));

class MainWindowHandlers : public ProgramTest {};

// Nothing is clicked here: the calls up to t=5000 are those of start-up alone.
TEST_F(MainWindowHandlers, startUpLoadsMainWindowAloneAttachesItsHintAndMakesNoSound) {
    Lines seen;
    std::string handle;
    check(5000, [&] {
        seen = callsBetween(0, 5000);
        handle = std::to_string(handleOf(MainWindow, "图形按钮7"));
    });
    closeMainWindowAt(5000);
    run();
    EXPECT_EQ(seen, (Lines{"t=0 loadWindow MainWindow modeless", "t=0 nativeHandle MainWindow 图形按钮7 -> " + handle,
                           "t=0 setHoverHint " + handle + " 关闭 false false", "t=0 runMessageLoop 0"}));
    // A zero handle would mean the hint was attached to no control.
    EXPECT_NE(handle, "0");
    EXPECT_EQ(callsBetween(5000, 6000), (Lines{"t=5000 playSound CloseSound", "t=5000 pause 200",
                                               "t=5200 destroyWindow MainWindow", "t=5200 exitProgram"}));
    // The loop's return time shows that it lasted until the delayed destroy, not until the close
    // click.
    EXPECT_EQ(returnedAt("runMessageLoop 0"), 5200) << "the loop ends when MainWindow goes";
}

TEST_F(MainWindowHandlers, counterShows349UntilTheFirstTickThenEachNewNumber) {
    // The queued numbers are handed out one per tick, in order.
    ui.setRandomNumbers({4711, -17, 0, 2147483647});
    std::vector<std::string> shown;
    // Each tick's number is checked at the tick itself and just before the next. 9999 still shows
    // 349 and 19999 still shows 4711, so the label changes only on ticks every 10000.
    for (const std::int64_t time : {0, 9999, 10000, 19999, 20000, 30000, 40000}) {
        check(time, [&] { shown.push_back(ui.labelText(MainWindow, "透明标签2")); });
    }
    // Closing at 40001 lets the tick at 40000 run and stops any tick at 50000, so exactly four
    // numbers are drawn.
    closeMainWindowAt(40001);
    run();
    EXPECT_EQ(shown, (std::vector<std::string>{"349", "349", "4711", "4711", "-17", "0", "2147483647"}));
    EXPECT_EQ(callsBetween(10000, 10001), (Lines{"t=10000 randomInteger", "t=10000 integerToText 4711",
                                                 "t=10000 setLabelText MainWindow 透明标签2 4711"}));
    EXPECT_EQ(countCalls("randomInteger"), 4u) << "one number a tick, nothing else";
}

TEST_F(MainWindowHandlers, pressOnTheBackgroundDoesNothing) {
    // A press on the background one second after start-up.
    ui.at(1000, fake::Press{MainWindow, "图片框1", 10, 20, 0x0001});
    Lines seen;
    check(2000, [&] { seen = callsBetween(1000, 2000); });
    closeMainWindowAt(2000);
    run();
    EXPECT_TRUE(seen.empty());
    // An empty call list proves nothing unless the press was delivered rather than dropped.
    EXPECT_EQ(ui.droppedInputs(), 0) << "the press reached MainWindow";
}

}  // namespace
}  // namespace vesmira
