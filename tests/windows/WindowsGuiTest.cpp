// The x86-64 build of the Windows program under wine64 in Xvfb: real windows, real pointer
// input through XTest, pixels read back from the screen and compared with the artwork.
#include "JpegPicture.h"
#include "WineSession.h"

#include "catalog/WindowCatalog.h"
#include "ui/Geometry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

namespace vesmira::wine {
namespace {

const std::string exe64 = std::string(VESMIRA_WINDOWS_EXE_DIR) + "/win64/win32/Vesmira.exe";
constexpr int tolerance = 16;  // two JPEG decoders may differ by a few levels

Session* stage = nullptr;

class Stage : public testing::Environment {
public:
    void SetUp() override { stage = new Session(VESMIRA_WINE_PREFIX); }
    void TearDown() override {
        delete stage;
        stage = nullptr;
    }
};
const auto* const registered = testing::AddGlobalTestEnvironment(new Stage);

const WindowEntry& entryOf(WindowId id) { return catalogEntry(id); }
Rect rectOf(WindowId id, std::string_view control) {
    const WindowEntry& entry = entryOf(id);
    return windowRect(entry, *entry.indexOf(control));
}
Rect shownOf(WindowId id, std::string_view control) {
    const WindowEntry& entry = entryOf(id);
    return visibleRect(entry, *entry.indexOf(control));
}
// Every window opens at (50, 50); these are screen points of window points.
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
                if (near(seen, below.at(area.left + x - originX, area.top + y - originY), tolerance)) ++look.showingBelow;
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

TEST_F(WindowsProgram, MainWindowOpensAloneAtItsPlaceAndSize) {
    const auto windows = stage->windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].x, 50);
    EXPECT_EQ(windows[0].y, 50);
    EXPECT_EQ(windows[0].width, 400);
    EXPECT_EQ(windows[0].height, 286);
}

// ProgramIcon's four quarters, from the ICO file: a 32-bit bitmap stored bottom row first.
std::vector<Rgb> programIconQuarters() {
    std::ifstream in(std::string(VESMIRA_SOURCE_DIR) + "/assets/icons/ProgramIcon.ico", std::ios::binary);
    const std::vector<unsigned char> ico(std::istreambuf_iterator<char>(in), {});
    auto u32 = [&](std::size_t at) {
        return static_cast<std::size_t>(ico.at(at) | ico.at(at + 1) << 8 | ico.at(at + 2) << 16 | ico.at(at + 3) << 24);
    };
    const std::size_t image = u32(18), width = u32(image + 4);
    std::vector<Rgb> quarters;
    for (const auto& [qx, qy] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
        const std::size_t row = width - 1 - width * qy / 4, column = width * qx / 4;
        const std::size_t at = image + 40 + (row * width + column) * 4;
        quarters.push_back({ico.at(at + 2), ico.at(at + 1), ico.at(at)});
    }
    return quarters;
}

// The windows that have an icon in the catalog show ProgramIcon to the system.
TEST_F(WindowsProgram, WindowsWithAnIconInTheCatalogCarryTheProgramIcon) {
    const std::vector<Rgb> expected = programIconQuarters();
    auto carriesProgramIcon = [&](WindowId id) {
        const auto window = stage->waitForWindow(entryOf(id).width, entryOf(id).height, 10s);
        if (!window) return false;
        const std::vector<Rgb> quarters = stage->iconQuarters(*window);
        if (quarters.size() != expected.size()) return false;
        for (std::size_t i = 0; i < quarters.size(); ++i) {
            if (!near(quarters[i], expected[i], 40)) return false;
        }
        return true;
    };
    EXPECT_TRUE(carriesProgramIcon(WindowId::MainWindow));
    clickControl(WindowId::MainWindow, "图形按钮2");
    EXPECT_TRUE(carriesProgramIcon(WindowId::MusicWindow));
    clickControl(WindowId::MusicWindow, "图形按钮7");
    ASSERT_TRUE(waitClosed(WindowId::MusicWindow));
    clickControl(WindowId::MainWindow, "图形按钮3");
    EXPECT_TRUE(carriesProgramIcon(WindowId::WebTvWindow));
}

// The green arrow, as the CUR file holds it: 32x32 with its hot spot at (8, 2), over the controls
// that have it; the standard pointer over the others.
TEST_F(WindowsProgram, GreenArrowCursorShowsOverTheControlsThatHaveIt) {
    auto greenArrowShown = [] {
        const Session::CursorImage shown = stage->cursor();
        if (shown.width != 32 || shown.height != 32 || shown.hotX != 8 || shown.hotY != 2) return false;
        int green = 0;
        for (std::uint32_t pixel : shown.argb) {
            const int a = pixel >> 24, r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
            green += a > 128 && g > r + 40 && g > b + 40;
        }
        return green > 40;
    };
    auto pointAt = [](WindowId id, std::string_view control, int dx = 0, int dy = 0) {
        hover(id, control);
        if (dx || dy) {
            const Rect shown = shownOf(id, control);
            stage->moveTo(screenX(shown.left + dx), screenY(shown.top + dy));
        }
    };
    pointAt(WindowId::MainWindow, "图形按钮1");
    EXPECT_TRUE(Session::waitFor(greenArrowShown, 3s)) << "launch button";
    pointAt(WindowId::MainWindow, "图片框1", 200, 200);
    EXPECT_TRUE(Session::waitFor(greenArrowShown, 3s)) << "background";
    stage->moveTo(1200, 1000);
    EXPECT_TRUE(Session::waitFor([&] { return !greenArrowShown(); }, 3s)) << "off the window";

    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
    pointAt(WindowId::MusicWindow, "图形按钮7");
    EXPECT_TRUE(Session::waitFor(greenArrowShown, 3s)) << "close button";
    pointAt(WindowId::MusicWindow, "图形按钮1");
    EXPECT_TRUE(Session::waitFor([&] { return !greenArrowShown(); }, 3s)) << "minimize button";
    pointAt(WindowId::MusicWindow, "图片框2", 100, 10);
    EXPECT_TRUE(Session::waitFor([&] { return !greenArrowShown(); }, 3s)) << "title bar";
}

// The background at its own size, the launch and close buttons' resting pictures at their places.
TEST_F(WindowsProgram, MainWindowShowsItsPicturesWhereTheCatalogPutsThem) {
    const Picture background = loadPicture("MainBackgroundPicture");
    for (const Rect area : {Rect{0, 0, 50, 25}, Rect{10, 120, 380, 120}, Rect{350, 90, 50, 160}}) {
        EXPECT_GT(matchOwnSize(area, background, 0, 0), 0.97) << area.left << "," << area.top;
    }
    struct Case {
        const char* button;
        const char* picture;
    };
    for (const Case& c : {Case{"图形按钮1", "AppsButtonPicture"}, Case{"图形按钮2", "MusicButtonPicture"},
                          Case{"图形按钮3", "TvButtonPicture"}, Case{"图形按钮4", "WeatherButtonPicture"},
                          Case{"图形按钮7", "CloseButtonPicture"}}) {
        EXPECT_GT(matchControlPicture(WindowId::MainWindow, c.button, c.picture), 0.97) << c.button;
    }
}

// Labels draw only their glyphs, in black: the background shows around them; a label is cut at
// the window's edge.
TEST_F(WindowsProgram, LabelsAreTransparentOverTheBackground) {
    const Picture background = loadPicture("MainBackgroundPicture");
    for (const char* name : {"透明标签1", "透明标签2", "透明标签3", "透明标签4"}) {
        const LabelLook look = lookOfLabel(shownOf(WindowId::MainWindow, name), background, 0, 0);
        EXPECT_GT(look.dark, 15) << name << ": glyphs drawn";
        EXPECT_GT(look.showingBelow, look.total * 6 / 10) << name << ": background around the glyphs";
    }
    // Beyond the window's right side, nothing of the contact line.
    const auto beyond = stage->grab(screenX(400), screenY(256), 8, 30);
    for (const Rgb& outside : beyond) EXPECT_EQ(outside, beyond.front());
}

// The hover pictures are wider than their buttons: they show from the button's corner and are cut
// at its right side.
TEST_F(WindowsProgram, HoverPicturesFollowThePointerAndAreCutAtTheButtonsEdge) {
    const Rect music = rectOf(WindowId::MainWindow, "图形按钮2");
    hover(WindowId::MainWindow, "图形按钮2");
    EXPECT_TRUE(Session::waitFor(
        [&] { return matchControlPicture(WindowId::MainWindow, "图形按钮2", "MusicButtonHoverPicture") > 0.97; }, 3s));
    // Drawn from the corner at its own size and cut, not squeezed into the button: the screen
    // matches the picture as it is and not the picture scaled to the button's width.
    const Picture hoverPicture = loadPicture("MusicButtonHoverPicture");
    const auto shown = stage->grab(screenX(music.left), screenY(music.top), music.width, music.height);
    int asItIs = 0, squeezed = 0;
    for (int y = 0; y < music.height; ++y) {
        for (int x = 0; x < music.width; ++x) {
            const Rgb seen = shown[static_cast<std::size_t>(y * music.width + x)];
            asItIs += near(seen, hoverPicture.at(x, y), tolerance);
            squeezed += near(seen, hoverPicture.stretchedAt(x, y, music.width, music.height), tolerance);
        }
    }
    EXPECT_GT(asItIs, music.width * music.height * 97 / 100);
    EXPECT_GT(asItIs - squeezed, 40) << "as it is " << asItIs << ", squeezed " << squeezed;

    stage->moveTo(screenX(200), screenY(200));
    EXPECT_TRUE(Session::waitFor(
        [&] { return matchControlPicture(WindowId::MainWindow, "图形按钮2", "MusicButtonPicture") > 0.97; }, 3s));
}

// Without a pressed picture a held button keeps its hover picture; a press released elsewhere is
// no click, and neither is a press elsewhere released over the button.
TEST_F(WindowsProgram, OnlyAPressAndReleaseOverTheButtonClicks) {
    hover(WindowId::MainWindow, "图形按钮4");
    std::this_thread::sleep_for(200ms);
    stage->press();
    EXPECT_TRUE(Session::waitFor(
        [&] { return matchControlPicture(WindowId::MainWindow, "图形按钮4", "WeatherButtonHoverPicture") > 0.97; }, 3s));
    stage->moveTo(screenX(200), screenY(200));
    std::this_thread::sleep_for(200ms);
    stage->release();
    EXPECT_TRUE(Session::waitFor(
        [&] { return matchControlPicture(WindowId::MainWindow, "图形按钮4", "WeatherButtonPicture") > 0.97; }, 3s));

    stage->press();
    hover(WindowId::MainWindow, "图形按钮4");
    std::this_thread::sleep_for(200ms);
    stage->release();
    std::this_thread::sleep_for(1500ms);
    EXPECT_FALSE(isOpen(WindowId::WeatherWindow));
}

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
    const auto opening = clickAndTime(WindowId::MainWindow, "图形按钮1", WindowId::AppCollectionWindow, true);
    EXPECT_LT(opening, 150ms) << "a modal open has no pause";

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

// The tiles have pressed pictures; the captions below lie over the tiles' lowest rows and let
// each of the tile's pictures show through.
TEST_F(WindowsProgram, TilesShowHoverAndPressedPicturesUnderTheirCaptions) {
    clickControl(WindowId::MainWindow, "图形按钮1");
    ASSERT_TRUE(waitOpen(WindowId::AppCollectionWindow));
    std::this_thread::sleep_for(300ms);
    const WindowId apps = WindowId::AppCollectionWindow;
    EXPECT_GT(matchControlPicture(apps, "图形按钮1", "TvTilePicture"), 0.97);

    const Rect tile = rectOf(apps, "图形按钮1");
    const Rect caption = rectOf(apps, "透明标签3");
    const Rect underCaption = intersect(tile, caption);
    ASSERT_FALSE(isEmpty(underCaption));
    auto rowsUnderCaptionShow = [&](const char* picture) {
        return matchOwnSize(underCaption, loadPicture(picture), tile.left, tile.top) > 0.95;
    };
    EXPECT_TRUE(rowsUnderCaptionShow("TvTilePicture"));

    hover(apps, "图形按钮1");
    EXPECT_TRUE(Session::waitFor([&] { return matchControlPicture(apps, "图形按钮1", "TvTileHoverPicture") > 0.97; }, 3s));
    EXPECT_TRUE(rowsUnderCaptionShow("TvTileHoverPicture"));
    stage->press();
    EXPECT_TRUE(Session::waitFor([&] { return matchControlPicture(apps, "图形按钮1", "TvTilePressedPicture") > 0.97; }, 3s));
    EXPECT_TRUE(rowsUnderCaptionShow("TvTilePressedPicture"));
    stage->moveTo(screenX(140), screenY(205));  // off every tile: no click
    std::this_thread::sleep_for(200ms);
    stage->release();
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(isOpen(WindowId::WebTvWindow));

    // A tile whose pictures are larger than itself is cut at its right side: the next column
    // shows the window's white ground, not the picture's own next column.
    const Rect funny = rectOf(apps, "图形按钮4");
    EXPECT_GT(matchControlPicture(apps, "图形按钮4", "FunnyTilePicture"), 0.97);
    const Rgb pastEdge = stage->pixel(screenX(funny.right()), screenY(funny.top + 30));
    EXPECT_TRUE(near(pastEdge, Rgb{255, 255, 255}, 4)) << pastEdge;
}

// Every close button, visited in turn: only those of MainWindow, MusicWindow and QqToolsWindow
// show the hint. Page windows but two open from AppCollectionWindow.
TEST_F(WindowsProgram, HintShowsOnExactlyTheThreeCloseButtonsThatHaveIt) {
    struct Case {
        WindowId window;
        WindowId openedFrom;
        const char* launchButton;
        const char* closeButton;
        bool hint;
    };
    using enum WindowId;
    const Case fromMain[] = {
        {WeatherWindow, MainWindow, "图形按钮4", "图形按钮7", false},
        {MusicWindow, MainWindow, "图形按钮2", "图形按钮7", true},
        {WebTvWindow, MainWindow, "图形按钮3", "图形按钮7", false},
    };
    const Case fromApps[] = {
        {QqToolsWindow, AppCollectionWindow, "图形按钮2", "图形按钮1", true},
        {RecipesWindow, AppCollectionWindow, "图形按钮3", "图形按钮1", false},
        {FunnyPicturesWindow, AppCollectionWindow, "图形按钮4", "图形按钮1", false},
        {OffroadGameWindow, AppCollectionWindow, "图形按钮5", "图形按钮1", false},
        {ZombieGameWindow, AppCollectionWindow, "图形按钮6", "图形按钮7", false},
    };
    auto visit = [](const Case& c) {
        clickControl(c.openedFrom, c.launchButton);
        ASSERT_TRUE(waitOpen(c.window)) << entryOf(c.window).name;
        EXPECT_EQ(hintAppearsOver(c.window, c.closeButton), c.hint) << entryOf(c.window).name;
        clickControl(c.window, c.closeButton);
        ASSERT_TRUE(waitClosed(c.window)) << entryOf(c.window).name;
    };

    EXPECT_TRUE(hintAppearsOver(MainWindow, "图形按钮7"));
    for (const Case& c : fromMain) visit(c);
    clickControl(MainWindow, "图形按钮1");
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
        [] { return matchControlPicture(WindowId::AppCollectionWindow, "图形按钮8", "CloseButtonPicture") > 0.9; }, 3s));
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
        [&] { return stage->grab(screenX(counter.left), screenY(counter.top), counter.width, counter.height) != before; },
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

// The browser cannot render here: no dialog comes up, the frame is drawn over where the page
// would be, and the window's buttons work.
TEST_F(WindowsProgram, PageWindowFrameShowsOverAQuietBrowser) {
    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(foreignWindows().empty()) << "a dialog or stray window";
    const WindowId music = WindowId::MusicWindow;

    EXPECT_GT(matchStretched(music, "图片框1", "LeftEdgePicture", shownOf(music, "图片框1")), 0.9);
    EXPECT_GT(matchStretched(music, "图片框4", "BottomEdgePicture", Rect{20, 386, 800, 17}), 0.9);
    // The close button starts above the window and reaches past its right side: 28x18 show, over
    // the title bar and the right edge.
    EXPECT_EQ(shownOf(music, "图形按钮7").width, 28);
    EXPECT_GT(matchControlPicture(music, "图形按钮7", "CloseButtonPicture"), 0.97);
    EXPECT_GT(matchControlPicture(music, "图形按钮1", "MusicMinimizePicture"), 0.97);
    // The logo: grey "音乐" and blue "FM", each on its own white ground.
    const auto logo = stage->grab(screenX(12), screenY(23), 120, 47);
    int blue = 0, grey = 0, white = 0;
    for (const Rgb& p : logo) {
        blue += p.b > 200 && p.r < 100;
        grey += std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12 && p.r > 90 && p.r < 170;
        white += p.r > 245 && p.g > 245 && p.b > 245;
    }
    EXPECT_GT(blue, 30);
    EXPECT_GT(grey, 30);
    EXPECT_GT(white, 120 * 47 / 3);

    clickControl(music, "图形按钮1");  // minimize
    EXPECT_TRUE(stage->waitForMinimizeRequest(entryOf(music).width, entryOf(music).height, 5s, false));
    EXPECT_EQ(stage->waitForExit(300ms), std::nullopt);
}

// Loading a window that is already loaded makes no second one: it comes back to the front,
// restored from its minimized state.
TEST_F(WindowsProgram, LoadingAnOpenWindowAgainRestoresIt) {
    const WindowEntry& music = entryOf(WindowId::MusicWindow);
    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
    clickControl(WindowId::MusicWindow, "图形按钮1");
    ASSERT_TRUE(stage->waitForMinimizeRequest(music.width, music.height, 5s, true));
    ASSERT_TRUE(waitClosed(WindowId::MusicWindow, 5s));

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
    clickControl(WindowId::MainWindow, "图形按钮2");
    ASSERT_TRUE(waitOpen(WindowId::MusicWindow));
    clickControl(WindowId::MusicWindow, "图形按钮1");
    const WindowEntry& music = entryOf(WindowId::MusicWindow);
    ASSERT_TRUE(stage->waitForMinimizeRequest(music.width, music.height, 5s, true));
    ASSERT_TRUE(waitClosed(WindowId::MusicWindow, 5s));
    const auto closing = clickAndTime(WindowId::MainWindow, "图形按钮7", WindowId::MainWindow, false);
    EXPECT_GE(closing, 180ms);
    EXPECT_EQ(stage->waitForExit(10s), std::optional<int>(0));
}

}  // namespace
}  // namespace vesmira::wine
