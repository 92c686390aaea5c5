// Each binding's exact sequence of service calls and their times on the virtual clock.
#include "tests/core/ProgramFixture.h"

#include <gtest/gtest.h>

namespace vesmira {
namespace {

using Lines = std::vector<std::string>;
using enum WindowId;

struct Step {
    WindowId window;
    std::string_view control;
};

struct SequenceCase {
    std::string_view handler;
    std::vector<Step> reach;  // clicks, one second apart, that open the window holding the button
    Step click;               // clicked at t=10, after the reach
    Lines expected;           // relative to the click: "+0 playSound ClickSound"
};

void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.handler; }

class HandlerSequence : public ProgramTest, public testing::WithParamInterface<SequenceCase> {};

TEST_P(HandlerSequence, makesExactlyItsCallsAtTheirTimes) {
    const SequenceCase& c = GetParam();
    std::int64_t time = 1000;
    for (const Step& step : c.reach) {
        click(time, step.window, step.control);
        time += 1000;
    }
    const std::int64_t clicked = time;
    click(clicked, c.click.window, c.click.control);
    Lines seen;
    std::int32_t hinted = 0;  // the handle of the button that gets the hint, while it exists
    check(clicked + 1000, [&] {
        seen = callsBetween(clicked, clicked + 1000);
        for (const WindowId window : {MusicWindow, QqToolsWindow}) {
            if (ui.window(window)) hinted = handleOf(window, window == MusicWindow ? "图形按钮7" : "图形按钮1");
        }
    });
    endProgramAt(clicked + 1000);
    run();

    Lines expected;
    for (std::string line : c.expected) {
        const std::size_t blank = line.find(' ');
        if (const std::size_t h = line.find(" H"); h != std::string::npos)
            line.replace(h + 1, 1, std::to_string(hinted));
        expected.push_back("t=" + std::to_string(clicked + std::stoll(line.substr(1, blank - 1))) + line.substr(blank));
    }
    EXPECT_EQ(seen, expected);
}

const Step openApps{MainWindow, "图形按钮1"};

INSTANTIATE_TEST_SUITE_P(
    Launch, HandlerSequence,
    testing::Values(
        SequenceCase{"MainWindow::onAppsClicked",
                     {},
                     {MainWindow, "图形按钮1"},
                     {"+0 playSound ClickSound", "+0 loadWindow AppCollectionWindow modal"}},
        SequenceCase{"MainWindow::onMusicClicked",
                     {},
                     {MainWindow, "图形按钮2"},
                     {"+0 playSound ClickSound", "+0 pause 200", "+200 loadWindow MusicWindow modeless",
                      "+200 nativeHandle MusicWindow 图形按钮7 -> H", "+200 setHoverHint H 关闭 false false"}},
        SequenceCase{"MainWindow::onTvClicked",
                     {},
                     {MainWindow, "图形按钮3"},
                     {"+0 playSound ClickSound", "+0 loadWindow WebTvWindow modal"}},
        SequenceCase{"MainWindow::onWeatherClicked",
                     {},
                     {MainWindow, "图形按钮4"},
                     {"+0 playSound ClickSound", "+0 pause 200", "+200 loadWindow WeatherWindow modeless"}},
        SequenceCase{"AppCollectionWindow::onTvClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮1"},
                     {"+0 playSound ClickSound", "+0 loadWindow WebTvWindow modal"}},
        SequenceCase{"AppCollectionWindow::onQqClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮2"},
                     {"+0 playSound ClickSound", "+0 loadWindow QqToolsWindow modal",
                      "+0 nativeHandle QqToolsWindow 图形按钮1 -> H", "+0 setHoverHint H 关闭 false false"}},
        SequenceCase{"AppCollectionWindow::onRecipesClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮3"},
                     {"+0 playSound ClickSound", "+0 loadWindow RecipesWindow modal"}},
        SequenceCase{"AppCollectionWindow::onFunnyClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮4"},
                     {"+0 playSound ClickSound", "+0 loadWindow FunnyPicturesWindow modal"}},
        SequenceCase{"AppCollectionWindow::onOffroadClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮5"},
                     {"+0 playSound ClickSound", "+0 loadWindow OffroadGameWindow modal"}},
        SequenceCase{"AppCollectionWindow::onZombieClicked",
                     {openApps},
                     {AppCollectionWindow, "图形按钮6"},
                     {"+0 playSound ClickSound", "+0 loadWindow ZombieGameWindow modal"}}));

INSTANTIATE_TEST_SUITE_P(
    Close, HandlerSequence,
    testing::Values(SequenceCase{"AppCollectionWindow::onCloseClicked",
                                 {openApps},
                                 {AppCollectionWindow, "图形按钮8"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow AppCollectionWindow"}},
                    SequenceCase{"WeatherWindow::onCloseClicked",
                                 {{MainWindow, "图形按钮4"}},
                                 {WeatherWindow, "图形按钮7"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow WeatherWindow"}},
                    SequenceCase{"MusicWindow::onCloseClicked",
                                 {{MainWindow, "图形按钮2"}},
                                 {MusicWindow, "图形按钮7"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow MusicWindow"}},
                    SequenceCase{"WebTvWindow::onCloseClicked",
                                 {{MainWindow, "图形按钮3"}},
                                 {WebTvWindow, "图形按钮7"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow WebTvWindow"}},
                    SequenceCase{"ZombieGameWindow::onCloseClicked",
                                 {openApps, {AppCollectionWindow, "图形按钮6"}},
                                 {ZombieGameWindow, "图形按钮7"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow ZombieGameWindow"}},
                    SequenceCase{"QqToolsWindow::onCloseClicked",
                                 {openApps, {AppCollectionWindow, "图形按钮2"}},
                                 {QqToolsWindow, "图形按钮1"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow QqToolsWindow"}},
                    SequenceCase{"FunnyPicturesWindow::onCloseClicked",
                                 {openApps, {AppCollectionWindow, "图形按钮4"}},
                                 {FunnyPicturesWindow, "图形按钮1"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow FunnyPicturesWindow"}},
                    SequenceCase{"RecipesWindow::onCloseClicked",
                                 {openApps, {AppCollectionWindow, "图形按钮3"}},
                                 {RecipesWindow, "图形按钮1"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow RecipesWindow"}},
                    SequenceCase{"OffroadGameWindow::onCloseClicked",
                                 {openApps, {AppCollectionWindow, "图形按钮5"}},
                                 {OffroadGameWindow, "图形按钮1"},
                                 {"+0 playSound CloseSound", "+0 pause 200", "+200 destroyWindow OffroadGameWindow"}}));

INSTANTIATE_TEST_SUITE_P(Minimize, HandlerSequence,
                         testing::Values(SequenceCase{"MusicWindow::onMinimizeClicked",
                                                      {{MainWindow, "图形按钮2"}},
                                                      {MusicWindow, "图形按钮1"},
                                                      {"+0 setDisplayState MusicWindow 2"}},
                                         SequenceCase{"WebTvWindow::onMinimizeClicked",
                                                      {{MainWindow, "图形按钮3"}},
                                                      {WebTvWindow, "图形按钮1"},
                                                      {"+0 setDisplayState WebTvWindow 2"}}));

class MainWindowHandlers : public ProgramTest {};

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
    EXPECT_NE(handle, "0");
    EXPECT_EQ(callsBetween(5000, 6000), (Lines{"t=5000 playSound CloseSound", "t=5000 pause 200",
                                               "t=5200 destroyWindow MainWindow", "t=5200 exitProgram"}));
    EXPECT_EQ(returnedAt("runMessageLoop 0"), 5200) << "the loop ends when MainWindow goes";
}

TEST_F(MainWindowHandlers, counterShows349UntilTheFirstTickThenEachNewNumber) {
    ui.setRandomNumbers({4711, -17, 0, 2147483647});
    std::vector<std::string> shown;
    for (const std::int64_t time : {0, 9999, 10000, 19999, 20000, 30000, 40000}) {
        check(time, [&] { shown.push_back(ui.labelText(MainWindow, "透明标签2")); });
    }
    closeMainWindowAt(40001);
    run();
    EXPECT_EQ(shown, (std::vector<std::string>{"349", "349", "4711", "4711", "-17", "0", "2147483647"}));
    EXPECT_EQ(callsBetween(10000, 10001), (Lines{"t=10000 randomInteger", "t=10000 integerToText 4711",
                                                 "t=10000 setLabelText MainWindow 透明标签2 4711"}));
    EXPECT_EQ(countCalls("randomInteger"), 4u) << "one number a tick, nothing else";
}

TEST_F(MainWindowHandlers, pressOnTheBackgroundDoesNothing) {
    ui.at(1000, fake::Press{MainWindow, "图片框1", 10, 20, 0x0001});
    Lines seen;
    check(2000, [&] { seen = callsBetween(1000, 2000); });
    closeMainWindowAt(2000);
    run();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ui.droppedInputs(), 0) << "the press reached MainWindow";
}

}  // namespace
}  // namespace vesmira
