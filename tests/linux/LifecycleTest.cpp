// The program's life: modal loads that nest and unwind in order, no input to the other windows
// while a modal window waits (while they still paint and MainWindow's counter ticks), minimizing,
// the web engine starting with the first page window, and the end: every window gone at once,
// status 0, no process of the program left once it has exited, nothing written.
#include "tests/linux/support/ProgramFixture.h"
#include "tests/linux/support/ProgramMemory.h"

#include "ui/Geometry.h"

#include <iterator>
#include <set>
#include <thread>

#include <unistd.h>

namespace vesmira::linuxtest {
namespace {

class ProgramLifecycle : public ProgramFixture {};

TEST_F(ProgramLifecycle, ModalLoadsNestAndUnwindInOrder) {
    startProgram();
    open(WindowId::AppCollectionWindow);
    clickControl(WindowId::AppCollectionWindow, "图形按钮1");  // "网络电视", a third window deep
    ASSERT_TRUE(waitShown(WindowId::WebTvWindow));

    clickControl(WindowId::WebTvWindow, closeButtonOf(WindowId::WebTvWindow));
    ASSERT_TRUE(waitGone(WindowId::WebTvWindow));
    EXPECT_TRUE(shown(WindowId::AppCollectionWindow)) << "closing the page leaves the window that opened it";
    clickControl(WindowId::AppCollectionWindow, "图形按钮2");
    EXPECT_TRUE(waitShown(WindowId::QqToolsWindow)) << "AppCollectionWindow takes input again";
    clickControl(WindowId::QqToolsWindow, closeButtonOf(WindowId::QqToolsWindow));
    ASSERT_TRUE(waitGone(WindowId::QqToolsWindow));

    clickControl(WindowId::AppCollectionWindow, closeButtonOf(WindowId::AppCollectionWindow));
    ASSERT_TRUE(waitGone(WindowId::AppCollectionWindow));
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_TRUE(waitShown(WindowId::WeatherWindow)) << "MainWindow takes input again";
    EXPECT_TRUE(program->process().running()) << "no close but MainWindow's ends the program";
}

// AppCollectionWindow covers only MainWindow's top-left part: the weather button shows beside it.
TEST_F(ProgramLifecycle, WhileAModalWindowWaitsTheOthersTakeNoInputButStillPaintAndTick) {
    startProgram();
    const auto started = Clock::now();
    const WindowEntry& main = catalogEntry(WindowId::MainWindow);
    const Scene mainScene(main);
    const Rect counter = visibleRect(main, *main.indexOf("透明标签2"));
    ASSERT_EQ(screenDiffers(WindowId::MainWindow), std::vector<std::string>{});
    const Grab firstCount = x->grab(windowLeft + counter.left, windowTop + counter.top, counter.width, counter.height);
    open(WindowId::AppCollectionWindow);

    const WindowPoint weather{320, 58};
    ASSERT_EQ(mainScene.pointerTargetAt(weather.x, weather.y), main.indexOf("图形按钮4"));
    moveTo(WindowId::MainWindow, weather);
    const Rect weatherButton = visibleRect(main, *main.indexOf("图形按钮4"));
    const Rect uncovered{280, weatherButton.top, weatherButton.right() - 280, weatherButton.height};
    EXPECT_EQ(screenDiffers(WindowId::MainWindow, uncovered, {}, 500ms), std::vector<std::string>{})
        << "MainWindow's button shows its hover picture while a modal window waits";
    clickAt(WindowId::MainWindow, weather);
    EXPECT_FALSE(waitShown(WindowId::WeatherWindow, 1000ms)) << "MainWindow took a click while a modal window waits";

    // The first tick comes 10 s after the load, with AppCollectionWindow still open.
    const bool ticked = waitUntil(
        [&] {
            return x->grab(windowLeft + counter.left, windowTop + counter.top, counter.width, counter.height).pixels !=
                   firstCount.pixels;
        },
        15s, 100ms);
    EXPECT_TRUE(ticked) << "the counter did not change while the modal window waited";
    EXPECT_GE(Clock::now() - started, 9500ms) << "the counter changed before its first tick was due";
    EXPECT_TRUE(shown(WindowId::AppCollectionWindow));

    clickControl(WindowId::AppCollectionWindow, closeButtonOf(WindowId::AppCollectionWindow));
    ASSERT_TRUE(waitGone(WindowId::AppCollectionWindow));
    clickAt(WindowId::MainWindow, weather);
    EXPECT_TRUE(waitShown(WindowId::WeatherWindow)) << "MainWindow takes input once the modal window has gone";
}

TEST_F(ProgramLifecycle, MinimizeButtonsAskTheSystemToMinimizeTheirWindow) {
    startProgram();
    x->listenToWindowManagerRequests();
    for (const WindowId window : {WindowId::MusicWindow, WindowId::WebTvWindow}) {
        x->raise(shown(WindowId::MainWindow)->id);
        open(window);
        const unsigned long id = shown(window)->id;
        EXPECT_FALSE(x->askedToMinimize(id));
        clickControl(window, "图形按钮1");
        EXPECT_TRUE(waitUntil([&] { return x->askedToMinimize(id); }, 2s)) << nameOf(window) << " was not minimized";
        EXPECT_TRUE(shown(window)) << nameOf(window) << " is still loaded";
    }
    EXPECT_TRUE(program->process().running());
}

TEST_F(ProgramLifecycle, TheWebEngineStartsWithTheFirstPageWindowAndAClosedPageEndsItsRenderer) {
    startProgram();
    open(WindowId::AppCollectionWindow);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(engineProcesses(program->process().pid()), std::vector<pid_t>{}) << "the engine started before a page";

    open(WindowId::QqToolsWindow);
    ASSERT_TRUE(waitForPage(WindowId::QqToolsWindow));
    const std::vector<pid_t> pageRenderers = renderers(program->process().pid());
    ASSERT_FALSE(pageRenderers.empty()) << "no renderer process for the page";
    clickControl(WindowId::QqToolsWindow, closeButtonOf(WindowId::QqToolsWindow));
    ASSERT_TRUE(waitGone(WindowId::QqToolsWindow));
    EXPECT_TRUE(waitUntil(
        [&] { return std::ranges::none_of(pageRenderers, [](pid_t pid) { return processExists(pid); }); }, 5s))
        << "the closed page's renderer lives on";
}

// The engine reads its switches from QTWEBENGINE_CHROMIUM_FLAGS where that is set, else from the
// program's own command line; either way, without the sandbox (the test runs as root), the page
// runs in a renderer started directly, with no zygote kept beside it.
class EngineProcesses : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(EngineProcesses, WithoutTheSandboxAPageWindowRunsItsRendererAndNoZygote) {
    const bool flagsVariableSet = GetParam();
    ASSERT_EQ(geteuid(), 0u) << "the engine's sandbox is off for root";
    startProgram({}, flagsVariableSet ? Environment{} : Environment{{"QTWEBENGINE_CHROMIUM_FLAGS", ""}});
    open(WindowId::WeatherWindow);
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));

    const pid_t pid = program->process().pid();
    EXPECT_FALSE(renderers(pid).empty()) << "no renderer runs the page";
    for (const pid_t engine : engineProcesses(pid)) {
        EXPECT_EQ(readFile("/proc/" + std::to_string(engine) + "/cmdline").find("--type=zygote"), std::string::npos)
            << "engine process " << engine << " is a zygote";
    }
}

INSTANTIATE_TEST_SUITE_P(SwitchesGiven, EngineProcesses, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ThroughTheVariable" : "OnTheCommandLine"; });

// MusicWindow and WeatherWindow lie over MainWindow; the user brings MainWindow up, as a window
// manager would, and closes it, once the pages have shown and once while they still load.
class ProgramEnd : public ProgramFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramEnd, ClosingMainWindowEndsTheProgramWithStatusZeroLeavingNothingBehind) {
    const bool pagesShown = GetParam();
    startProgram();
    open(WindowId::MusicWindow);
    x->raise(shown(WindowId::MainWindow)->id);
    open(WindowId::WeatherWindow);
    if (pagesShown) {
        ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    }
    ASSERT_TRUE(waitUntil([&] { return !engineProcesses(program->process().pid()).empty(); }, 10s));

    x->raise(shown(WindowId::MainWindow)->id);
    ASSERT_TRUE(waitUntil([&] { return x->topLevels().back().width == 400; }, 5s));
    // Every process that the program has started, up to its exit: pages still loading may start
    // a renderer after the click.
    std::set<pid_t> started;
    const pid_t pid = program->process().pid();
    const auto noteStarted = [&] { std::ranges::copy(descendants(pid), std::inserter(started, started.end())); };
    noteStarted();
    const auto clicked = Clock::now();
    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    ASSERT_TRUE(waitUntil(
        [&] {
            noteStarted();
            return x->topLevels().empty();
        },
        5s))
        << "a window outlived MainWindow";
    EXPECT_GE(Clock::now() - clicked, 195ms) << "MainWindow goes 200 ms after the close sound starts";
    EXPECT_LT(Clock::now() - clicked, 2000ms) << "every window goes at once";
    // The program ends its engine's processes and waits for them, a few seconds at most: they are
    // gone by the time it has exited, which is looked at at once.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (!program->process().running()) return true;
            noteStarted();
            return false;
        },
        10s, 1ms))
        << "the program did not end";
    EXPECT_EQ(program->process().waitForExit(0ms), 0);
    EXPECT_EQ(std::ranges::count_if(started, processExists), 0) << "a process of the program outlived it";
    EXPECT_EQ(program->output(), "") << "the program reports nothing";
    EXPECT_EQ(program->filesWritten(), std::vector<std::string>{}) << "the program writes nothing";
}

INSTANTIATE_TEST_SUITE_P(PagesShownOrLoading, ProgramEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PagesShown" : "PagesLoading"; });

// A second click on a close button while the window waits to close closes it once; the window
// opens afresh afterwards, its page and all.
TEST_F(ProgramLifecycle, ASecondClickOnAClosingWindowIsHarmlessAndTheWindowOpensAfresh) {
    startProgram();
    open(WindowId::QqToolsWindow);
    ASSERT_TRUE(waitForPage(WindowId::QqToolsWindow));
    const auto close = Scene(catalogEntry(WindowId::QqToolsWindow)).pointOn(closeButtonOf(WindowId::QqToolsWindow));
    clickAt(WindowId::QqToolsWindow, *close);
    std::this_thread::sleep_for(50ms);
    clickAt(WindowId::QqToolsWindow, *close);
    ASSERT_TRUE(waitGone(WindowId::QqToolsWindow));
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(program->process().running());
    EXPECT_TRUE(shown(WindowId::AppCollectionWindow)) << "the second click reached the window beneath";

    clickControl(WindowId::AppCollectionWindow, "图形按钮2");
    ASSERT_TRUE(waitShown(WindowId::QqToolsWindow));
    EXPECT_TRUE(waitForPage(WindowId::QqToolsWindow));
    EXPECT_EQ(screenDiffers(WindowId::QqToolsWindow), std::vector<std::string>{});
}

// A close request from the system that comes during a pause waits, like a click, for the handler
// that paused: the music button's handler brings the open MusicWindow to the front once its pause
// is over, and only then does the request close it. Taken inside the pause, the request would
// close MusicWindow first, and the handler would open it afresh.
TEST_F(ProgramLifecycle, ACloseRequestDuringAPauseWaitsForTheHandlerToEnd) {
    startProgram();
    open(WindowId::MusicWindow);
    const unsigned long music = shown(WindowId::MusicWindow)->id;
    x->raise(shown(WindowId::MainWindow)->id);
    clickControl(WindowId::MainWindow, "图形按钮2");
    std::this_thread::sleep_for(50ms);
    x->requestClose(music);
    ASSERT_TRUE(waitGone(WindowId::MusicWindow));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(shown(WindowId::MusicWindow)) << "closed inside the pause and opened again by the handler";
    EXPECT_TRUE(shown(WindowId::MainWindow));
    EXPECT_TRUE(program->process().running());
}

}  // namespace
}  // namespace vesmira::linuxtest
