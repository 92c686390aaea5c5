// What the windows show: position, icon, cursor, pictures, labels, the buttons' faces, the frame
// over the browser.
#include "WindowsProgram.h"

#include "tests/support/GreenArrowHotSpot.h"

#include <fstream>
#include <iterator>

namespace vesmira::wine {
namespace {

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
        if (shown.width != 32 || shown.height != 32 || shown.hotX != testsupport::greenArrowHotSpotX ||
            shown.hotY != testsupport::greenArrowHotSpotY) {
            return false;
        }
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
        [&] { return matchControlPicture(WindowId::MainWindow, "图形按钮4", "WeatherButtonHoverPicture") > 0.97; },
        3s));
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
    EXPECT_TRUE(
        Session::waitFor([&] { return matchControlPicture(apps, "图形按钮1", "TvTileHoverPicture") > 0.97; }, 3s));
    EXPECT_TRUE(rowsUnderCaptionShow("TvTileHoverPicture"));
    stage->press();
    EXPECT_TRUE(
        Session::waitFor([&] { return matchControlPicture(apps, "图形按钮1", "TvTilePressedPicture") > 0.97; }, 3s));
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

}  // namespace
}  // namespace vesmira::wine
