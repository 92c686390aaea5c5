// The window lifecycle that every platform shares, driven through real handlers on the fake.
#include "tests/core/ProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vesmira {
namespace {

using enum WindowId;
using Loaded = std::vector<WindowId>;

// Adds timed snapshots of the loaded windows to ProgramTest. loadedAt only schedules a check,
// which runs inside run(), so each snapshot is filled after loadedAt has returned. Snapshots are
// numbered in the order loadedAt was called, not by their times, as in the close-button test where
// the note at 2100 is scheduled after the click at 2150.
class Lifecycle : public ProgramTest {
protected:
    // Notes which windows are loaded at that time; snapshot(n) reads the n-th note after the run.
    void loadedAt(std::int64_t time) {
        // Shared ownership lets the scheduled lambda and snapshots_ both reach the same vector
        // after this frame is gone.
        auto loaded = std::make_shared<Loaded>();
        check(time, [this, loaded] { *loaded = ui.loadedWindows(); });
        snapshots_.push_back(loaded);
    }
    // at throws std::out_of_range for an index that no loadedAt call made.
    Loaded snapshot(std::size_t index) const { return *snapshots_.at(index); }

private:
    std::vector<std::shared_ptr<Loaded>> snapshots_;
};

// At 2500 all three windows are loaded. The clicks at 3000 and 3100 land on windows behind
// WebTvWindow and are dropped, so neither WeatherWindow nor QqToolsWindow loads. Each close takes
// a 200 ms pause, so WebTvWindow's modal load returns at 4200 and AppCollectionWindow's at 5200.
TEST_F(Lifecycle, modalNestOfMainAppCollectionAndWebTvUnwindsInOrder) {
    click(1000, MainWindow, "图形按钮1");           // AppCollectionWindow, modal
    click(2000, AppCollectionWindow, "图形按钮1");  // WebTvWindow, modal, inside it
    loadedAt(2500);
    click(3000, MainWindow, "图形按钮4");  // MainWindow waits behind the nest: takes no input
    click(3100, AppCollectionWindow, "图形按钮2");
    click(4000, WebTvWindow, "图形按钮7");
    loadedAt(4500);
    click(5000, AppCollectionWindow, "图形按钮8");
    loadedAt(5500);
    closeMainWindowAt(6000);
    run();

    EXPECT_EQ(snapshot(0), (Loaded{MainWindow, WebTvWindow, AppCollectionWindow}));
    EXPECT_EQ(snapshot(1), (Loaded{MainWindow, AppCollectionWindow}));
    EXPECT_EQ(snapshot(2), (Loaded{MainWindow}));
    EXPECT_EQ(ui.deepestLoop(), 3) << "the message loop and two nested modal waits";
    EXPECT_EQ(ui.droppedInputs(), 2) << "the clicks on windows behind the innermost modal one";
    // Each modal load returned when its own window was destroyed, the inner one first.
    EXPECT_EQ(returnedAt("loadWindow WebTvWindow modal"), 4200);
    EXPECT_EQ(returnedAt("loadWindow AppCollectionWindow modal"), 5200);
    EXPECT_EQ(countCalls("loadWindow WeatherWindow modeless"), 0u);
    EXPECT_EQ(countCalls("loadWindow QqToolsWindow modal"), 0u);
}

// The platform learns from the load which window is modal, so that it keeps that one above the others.
TEST_F(Lifecycle, showsEachWindowModalOrModelessAsItWasLoaded) {
    click(1000, MainWindow, "图形按钮2");  // MusicWindow, modeless
    click(2000, MainWindow, "图形按钮1");  // AppCollectionWindow, modal
    std::vector<std::optional<Modality>> shownAs;
    check(3000, [&] {
        for (const WindowId window : {MainWindow, MusicWindow, AppCollectionWindow})
            shownAs.push_back(ui.window(window)->shownAs());
    });
    click(4000, AppCollectionWindow, "图形按钮8");
    closeMainWindowAt(5000);
    run();

    // MainWindow and MusicWindow both report modeless; only the window loaded modal reports modal.
    EXPECT_EQ(shownAs, (std::vector<std::optional<Modality>>{modeless, modeless, modal}));
}

TEST_F(Lifecycle, blocksInputToEveryOtherWindowWhileAModalWindowWaitsAndKeepsTheCounterTicking) {
    // The counter shows these values in order; the check at 10500 expects the first.
    ui.setRandomNumbers({111, 222});
    click(1000, MainWindow, "图形按钮2");  // MusicWindow, modeless
    click(2000, MainWindow, "图形按钮3");  // WebTvWindow, modal
    std::vector<bool> enabled;
    // The first three values, taken at 2500, are MainWindow and MusicWindow disabled behind
    // WebTvWindow and WebTvWindow enabled. The last two, taken at 11500, show both re-enabled
    // after WebTvWindow closed at 11000.
    check(2500, [&] {
        for (const WindowId window : {MainWindow, MusicWindow, WebTvWindow})
            enabled.push_back(ui.window(window) && ui.window(window)->inputEnabled());
    });
    // Dropped, since MusicWindow is disabled; this is the one dropped input.
    click(3000, MusicWindow, "图形按钮7");
    std::string counter;
    check(10500, [&] { counter = ui.labelText(MainWindow, "透明标签2"); });
    click(11000, WebTvWindow, "图形按钮7");
    check(11500, [&] {
        for (const WindowId window : {MainWindow, MusicWindow})
            enabled.push_back(ui.window(window) && ui.window(window)->inputEnabled());
    });
    // MusicWindow's close at 12000 reaches destroyWindow after the 200 ms pause.
    click(12000, MusicWindow, "图形按钮7");
    closeMainWindowAt(13000);
    run();

    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(counter, "111") << "the counter ticked at 10,000 ms behind the modal window";
    EXPECT_EQ(ui.droppedInputs(), 1);
    EXPECT_EQ(beganAt("destroyWindow MusicWindow"), 12200) << "MusicWindow works again after the modal window";
}

TEST_F(Lifecycle, minimizedModalWindowKeepsItsOpenerWaiting) {
    click(1000, MainWindow, "图形按钮3");
    click(2000, WebTvWindow, "图形按钮1");
    bool minimized = false;
    bool stillWaiting = false;
    check(3000, [&] {
        minimized = ui.window(WebTvWindow) && ui.window(WebTvWindow)->minimized();
        stillWaiting = ui.window(MainWindow) && !ui.window(MainWindow)->inputEnabled();
    });
    // Dropped because MainWindow still waits, so AppCollectionWindow never loads.
    click(3500, MainWindow, "图形按钮1");  // still blocked
    click(4000, WebTvWindow, "图形按钮7");
    closeMainWindowAt(5000);
    run();

    EXPECT_TRUE(minimized);
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(countCalls("loadWindow AppCollectionWindow modal"), 0u);
    EXPECT_EQ(returnedAt("loadWindow WebTvWindow modal"), 4200);
    EXPECT_EQ(callsBetween(2000, 2001), (std::vector<std::string>{"t=2000 setDisplayState WebTvWindow 2"}))
        << "minimizing plays nothing and waits for nothing";
}

// The first click starts the close sound and a 200 ms pause. The clicks at 2050 and 2150 and the
// note at 2100 wait for that handler, so the note sees WeatherWindow gone and the later clicks
// find no window, which leaves one destroy.
TEST_F(Lifecycle, secondClickOnACloseButtonWithinThePauseClosesOnce) {
    click(1000, MainWindow, "图形按钮4");
    click(2000, WeatherWindow, "图形按钮7");
    click(2050, WeatherWindow, "图形按钮7");
    click(2150, WeatherWindow, "图形按钮7");
    loadedAt(2100);
    closeMainWindowAt(3000);
    run();

    EXPECT_EQ(snapshot(0), (Loaded{MainWindow})) << "input waits for the closing handler, which ends the window";
    EXPECT_EQ(countCalls("destroyWindow WeatherWindow"), 1u);
    EXPECT_EQ(countCalls("playSound CloseSound"), 2u) << "one for WeatherWindow, one for MainWindow";
}

TEST_F(Lifecycle, destroyingAWindowThatIsNotLoadedDoesNothing) {
    Loaded before;
    Loaded after;
    check(1000, [&] {
        before = ui.loadedWindows();
        // Each call names a window that is not loaded at 1000, so the loaded list is unchanged.
        services().destroyWindow(WeatherWindow);
        services().destroyWindow(WebTvWindow);
        services().setDisplayState(MusicWindow, displayStateMinimized);
        services().setLabelText({AppCollectionWindow, "透明标签2"}, "x");
        after = ui.loadedWindows();
    });
    closeMainWindowAt(2000);
    run();
    EXPECT_EQ(before, after);
    EXPECT_EQ(after, (Loaded{MainWindow}));
    EXPECT_EQ(platform.runtime.nativeHandle({MusicWindow, "图形按钮7"}), 0) << "no handle once the window is gone";
}

TEST_F(Lifecycle, closingMainWindowEndsTheProgramWithMusicAndWeatherStillOpen) {
    click(1000, MainWindow, "图形按钮2");
    click(2000, MainWindow, "图形按钮4");
    loadedAt(3000);
    closeMainWindowAt(4000);
    run();

    EXPECT_EQ(snapshot(0), (Loaded{MainWindow, WeatherWindow, MusicWindow}));
    EXPECT_EQ(callsBetween(4000, 100000),
              (std::vector<std::string>{"t=4000 playSound CloseSound", "t=4000 pause 200",
                                        "t=4200 destroyWindow MainWindow", "t=4200 exitProgram"}))
        << "no close sound and no handler for the windows that go with the program";
    EXPECT_TRUE(ui.loadedWindows().empty()) << "every window went with the program";
}

// ZombieGameWindow opens modal inside AppCollectionWindow's modal wait. Ending the program at 3000
// returns both loads and the message loop at that same time, with no close sound.
TEST_F(Lifecycle, closingMainWindowInsideAModalNestUnwindsEveryWaitAndEnds) {
    click(1000, MainWindow, "图形按钮1");
    click(2000, AppCollectionWindow, "图形按钮6");
    endProgramAt(3000);  // as a close of MainWindow from outside the nest would
    run();

    EXPECT_EQ(returnedAt("loadWindow ZombieGameWindow modal"), 3000);
    EXPECT_EQ(returnedAt("loadWindow AppCollectionWindow modal"), 3000);
    EXPECT_EQ(returnedAt("runMessageLoop 0"), 3000);
    EXPECT_TRUE(ui.loadedWindows().empty());
    EXPECT_EQ(countCalls("playSound CloseSound"), 0u);
}

// Code that runs on after a modal load has returned, here a step of the script standing for a
// handler, may still destroy that window: the flag its wait looked at is gone with the load's
// frame and is written no more (AddressSanitizer's stack-use-after-return check watches it).
TEST_F(Lifecycle, aModalWaitThatEndedLeavesNoFlagBehindForALaterDestroy) {
    click(1000, MainWindow, "图形按钮1");  // AppCollectionWindow, modal
    bool stillLoaded = false;
    check(2000, [&] {
        services().loadWindow(WebTvWindow, modal);  // returns once the program ends below
        // Checked after the nested load returned at 3000 but before destroyWindow: the window is
        // still loaded.
        stillLoaded = ui.window(WebTvWindow) != nullptr;
        services().destroyWindow(WebTvWindow);
    });
    endProgramAt(3000);
    run();

    EXPECT_TRUE(stillLoaded) << "the windows stay until the program's end closes them";
    EXPECT_EQ(returnedAt("loadWindow AppCollectionWindow modal"), 3000);
    EXPECT_TRUE(ui.loadedWindows().empty());
}

// The setLabelText change is seen at 2001 but does not survive closing. The reload at 4000 builds
// MusicWindow again with its original title, its hint and a new close-button handle, and each
// handle shows up in one recorded nativeHandle call, one per load.
TEST_F(Lifecycle, windowOpenedAgainIsBuiltAfreshWithItsLabelTextHintAndCreatedHandler) {
    click(1000, MainWindow, "图形按钮2");
    std::int32_t firstHandle = 0;
    check(2000, [&] {
        firstHandle = handleOf(MusicWindow, "图形按钮7");
        services().setLabelText({MusicWindow, "透明标签1"}, "replaced");
    });
    std::string replaced;
    check(2001, [&] { replaced = ui.labelText(MusicWindow, "透明标签1"); });
    click(3000, MusicWindow, "图形按钮7");
    click(4000, MainWindow, "图形按钮2");
    std::string title;
    std::optional<std::string> hint;
    std::int32_t secondHandle = 0;
    check(5000, [&] {
        title = ui.labelText(MusicWindow, "透明标签1");
        hint = ui.hoverHint(MusicWindow, "图形按钮7");
        secondHandle = handleOf(MusicWindow, "图形按钮7");
    });
    closeMainWindowAt(6000);
    run();

    EXPECT_EQ(replaced, "replaced");
    EXPECT_EQ(title, "音乐FM");
    EXPECT_EQ(hint, "关闭");
    EXPECT_NE(secondHandle, firstHandle) << "a new close button";
    EXPECT_EQ(countCalls("nativeHandle MusicWindow 图形按钮7 -> " + std::to_string(secondHandle)), 1u);
    EXPECT_EQ(countCalls("nativeHandle MusicWindow 图形按钮7 -> " + std::to_string(firstHandle)), 1u);
}

// A hint goes to the one button that its handle names, and only while that button's window is loaded.
TEST_F(Lifecycle, givesAHintToTheButtonItsHandleNamesAndNoneThroughTheHandleOfAClosedWindow) {
    click(1000, MainWindow, "图形按钮2");
    std::int32_t minimizeHandle = 0;
    std::vector<std::optional<std::string>> hints;
    check(2000, [&] {
        minimizeHandle = services().nativeHandle({MusicWindow, "图形按钮1"});
        services().setHoverHint(minimizeHandle, "最小化", false, false);
        // The close button keeps the hint it got when the window was created, and the same-named
        // control of MainWindow gets none.
        hints = {ui.hoverHint(MusicWindow, "图形按钮1"), ui.hoverHint(MusicWindow, "图形按钮7"),
                 ui.hoverHint(MainWindow, "图形按钮1")};
    });
    click(3000, MusicWindow, "图形按钮7");
    click(4000, MainWindow, "图形按钮2");
    std::optional<std::string> afterReload;
    check(5000, [&] {
        // After the reload at 4000 the handle from the first load no longer names a button, so
        // this hint lands nowhere.
        services().setHoverHint(minimizeHandle, "stale", false, false);
        afterReload = ui.hoverHint(MusicWindow, "图形按钮1");
    });
    closeMainWindowAt(6000);
    run();

    EXPECT_EQ(hints, (std::vector<std::optional<std::string>>{"最小化", "关闭", std::nullopt}));
    EXPECT_EQ(afterReload, std::nullopt) << "the old handle names no button of the new load";
}

TEST_F(Lifecycle, loadingAnOpenWindowBringsItToTheFrontInsteadOfASecondInstance) {
    click(1000, MainWindow, "图形按钮2");
    click(2000, MusicWindow, "图形按钮1");  // minimized
    // Both launch clicks find MusicWindow loaded, so each brings it to the front rather than
    // loading a second copy. fronts reaches 2, loadWindow is called three times, and nativeHandle,
    // raised once per created window, is called only once.
    click(3000, MainWindow, "图形按钮2");
    click(3010, MainWindow, "图形按钮2");
    const fake::FakeWindow* seen = nullptr;
    int fronts = 0;
    bool minimized = true;
    check(4000, [&] {
        seen = ui.window(MusicWindow);
        ASSERT_NE(seen, nullptr);
        fronts = seen->broughtToFront();
        minimized = seen->minimized();
    });
    closeMainWindowAt(5000);
    run();
    EXPECT_EQ(fronts, 2);
    EXPECT_FALSE(minimized) << "the launch button restores the minimized window";
    EXPECT_EQ(countCalls("loadWindow MusicWindow modeless"), 3u);
    std::size_t created = 0;
    for (const fake::ServiceCall& call : platform.recorder.calls())
        created += call.call.starts_with("nativeHandle MusicWindow");
    EXPECT_EQ(created, 1u) << "one load, one created";
    // ClickSound follows the three launch clicks; the minimize click at 2000 plays none.
    EXPECT_EQ(countCalls("playSound ClickSound"), 3u);
}

TEST_F(Lifecycle, buildsEveryControlParentFirstRaisesCreatedOnceAndShowsTheWindow) {
    // Open every window once, one after the other, and look at each while it is open.
    click(1000, MainWindow, "图形按钮4");
    click(1500, MainWindow, "图形按钮2");
    // One entry per window looked at, in order of opening, each a copy of that window's controls
    // while it was open.
    std::vector<std::vector<fake::FakeControl>> controls;
    auto look = [&](WindowId window) {
        const fake::FakeWindow* open = ui.window(window);
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->shown());
        controls.push_back(open->controls());
    };
    check(2000, [&] {
        look(MainWindow);
        look(WeatherWindow);
        look(MusicWindow);
    });
    click(2100, WeatherWindow, "图形按钮7");
    click(2200, MusicWindow, "图形按钮7");
    click(3000, MainWindow, "图形按钮1");
    check(3500, [&] { look(AppCollectionWindow); });
    const std::pair<std::string_view, WindowId> tiles[] = {
        {"图形按钮1", WebTvWindow},         {"图形按钮2", QqToolsWindow},     {"图形按钮3", RecipesWindow},
        {"图形按钮4", FunnyPicturesWindow}, {"图形按钮5", OffroadGameWindow}, {"图形按钮6", ZombieGameWindow}};
    // Each tile gets a 1000 ms slot: the click opens its window, the look follows 100 ms later and
    // the close 200 ms later.
    std::int64_t time = 4000;
    for (const auto& [tile, window] : tiles) {
        click(time, AppCollectionWindow, tile);
        // window is copied into the lambda because the check runs inside run(), after the loop and
        // its binding are gone.
        check(time + 100, [&, window] { look(window); });
        // Windows whose catalog entry has no 图形按钮7 are left through 图形按钮1 instead.
        click(time + 200, window, catalogEntry(window).indexOf("图形按钮7") ? "图形按钮7" : "图形按钮1");
        time += 1000;
    }
    click(time, AppCollectionWindow, "图形按钮8");
    closeMainWindowAt(time + 1000);
    run();

    // Ten windows are looked at: MainWindow, WeatherWindow, MusicWindow, AppCollectionWindow and
    // the six tiles.
    ASSERT_EQ(controls.size(), windowCount);
    std::size_t total = 0;
    for (const auto& made : controls) {
        for (std::size_t i = 0; i < made.size(); ++i) {
            // A control with a parent must come after that parent in creation order, so the parent
            // already exists when it is built.
            if (made[i].parent) {
                EXPECT_TRUE(std::any_of(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const fake::FakeControl& c) { return c.index == *made[i].parent; }));
            }
        }
        total += made.size();
    }
    EXPECT_EQ(total, 89u);
    for (const std::string_view window : {"MainWindow", "MusicWindow", "QqToolsWindow"}) {
        std::size_t hints = 0;
        for (const fake::ServiceCall& call : platform.recorder.calls()) {
            hints += call.call.starts_with("nativeHandle " + std::string(window) + " ") ? 1 : 0;
        }
        EXPECT_EQ(hints, 1u) << window << " raised created once for its one load";
    }
    std::size_t hintCalls = 0;
    for (const fake::ServiceCall& call : platform.recorder.calls()) hintCalls += call.call.starts_with("setHoverHint ");
    EXPECT_EQ(hintCalls, 3u) << "only three close buttons get the hint";
}

// WeatherWindow closes at once at 2000 with no sound. MainWindow's request at 4000 comes behind
// AppCollectionWindow and is the one dropped input. AppCollectionWindow's own request closes it,
// and MainWindow's second request at 5000 ends the message loop at that time, without a close
// sound or pause.
TEST_F(Lifecycle, closeRequestFromTheSystemClosesAtOnceButNotBehindAModalWindow) {
    click(1000, MainWindow, "图形按钮4");
    ui.at(2000, fake::CloseRequest{WeatherWindow});
    loadedAt(2001);
    click(3000, MainWindow, "图形按钮1");
    ui.at(4000, fake::CloseRequest{MainWindow});  // blocked behind AppCollectionWindow
    ui.at(4100, fake::CloseRequest{AppCollectionWindow});
    loadedAt(4101);
    ui.at(5000, fake::CloseRequest{MainWindow});
    run();

    EXPECT_EQ(snapshot(0), (Loaded{MainWindow}));
    EXPECT_EQ(snapshot(1), (Loaded{MainWindow}));
    EXPECT_EQ(ui.droppedInputs(), 1);
    EXPECT_EQ(countCalls("playSound CloseSound"), 0u);
    EXPECT_EQ(returnedAt("runMessageLoop 0"), 5000);
}

// A close request from the system that comes during a pause waits, like a click, until the
// handler that paused has ended: the handler never sees its window closed under it, and the
// request then finds the window as the handler left it.
TEST_F(Lifecycle, closeRequestDuringAPauseIsHandledOnceTheHandlerHasEnded) {
    click(1000, MainWindow, "图形按钮2");  // MusicWindow
    click(2000, MainWindow, "图形按钮2");  // brings MusicWindow to the front after its pause
    // Arrives while the 2000 click's handler is paused. It is handled after that handler, so
    // MusicWindow is closed and not loaded again between 2000 and 3000.
    ui.at(2100, fake::CloseRequest{MusicWindow});
    loadedAt(2300);
    click(3000, MainWindow, "图形按钮4");
    click(4000, WeatherWindow, "图形按钮7");
    ui.at(4100, fake::CloseRequest{WeatherWindow});  // finds it closed by its close button
    click(5000, MainWindow, "图形按钮2");
    ui.at(5100, fake::CloseRequest{MainWindow});  // once MusicWindow has opened, ends the program
    run();

    EXPECT_EQ(snapshot(0), (Loaded{MainWindow})) << "MusicWindow closed, not closed and opened again";
    EXPECT_EQ(ui.droppedInputs(), 1) << "the request for the window that its close button had closed";
    // Counts nativeHandle calls for MusicWindow, one per load, within a span of recorded times.
    const auto musicLoads = [&](std::int64_t from, std::int64_t to) {
        return std::ranges::count_if(callsBetween(from, to), [](const std::string& call) {
            return call.find("nativeHandle MusicWindow") != std::string::npos;
        });
    };
    EXPECT_EQ(musicLoads(2000, 3000), 0) << "no second load of MusicWindow";
    EXPECT_EQ(musicLoads(5000, 6000), 1) << "the launch ended before the program did";
}

TEST_F(Lifecycle, ignoresEventsFromAnEarlierLoadOfTheSameWindow) {
    click(1000, MainWindow, "图形按钮4");
    ToolkitEvents* events = nullptr;
    std::uint32_t firstInstance = 0;
    check(1500, [&] {
        ASSERT_NE(ui.window(WeatherWindow), nullptr);
        // The events object and instance number of the first load are kept so they can be replayed
        // after that load is gone.
        events = &ui.window(WeatherWindow)->events();
        firstInstance = ui.window(WeatherWindow)->instance();
    });
    click(2000, WeatherWindow, "图形按钮7");
    click(3000, MainWindow, "图形按钮4");
    check(4000, [&] {
        ASSERT_NE(events, nullptr);
        const std::size_t close = *catalogEntry(WeatherWindow).indexOf("图形按钮7");
        // Replayed at 4000 against the second load with the first instance number. Neither the
        // click nor the close request closes WeatherWindow, so it stays loaded and destroyWindow
        // runs only once, for the close at 2000.
        events->clicked({WeatherWindow, firstInstance, close});
        events->closeRequested(WeatherWindow, firstInstance);
    });
    loadedAt(4500);
    closeMainWindowAt(5000);
    run();
    EXPECT_EQ(snapshot(0), (Loaded{MainWindow, WeatherWindow}));
    EXPECT_EQ(countCalls("destroyWindow WeatherWindow"), 1u);
}

TEST_F(Lifecycle, modelessMusicWindowStaysUsableAfterAppCollectionWindowOpensAndCloses) {
    click(1000, MainWindow, "图形按钮2");
    click(2000, MainWindow, "图形按钮1");
    click(3000, AppCollectionWindow, "图形按钮8");
    // AppCollectionWindow closed at 3000, so MusicWindow takes input again: this minimize click
    // goes through and nothing is dropped.
    click(4000, MusicWindow, "图形按钮1");
    bool minimized = false;
    check(4500, [&] { minimized = ui.window(MusicWindow) && ui.window(MusicWindow)->minimized(); });
    closeMainWindowAt(5000);
    run();
    EXPECT_TRUE(minimized);
    EXPECT_EQ(ui.droppedInputs(), 0);
}

}  // namespace
}  // namespace vesmira
