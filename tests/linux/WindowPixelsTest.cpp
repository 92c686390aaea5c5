// What each window shows, pixel by pixel: every picture at its own size or stretched, cut at its
// parent's and the window's edges and stacked by the catalog's order; the page's region exactly
// where the window shows it; every label's text, black, from its left edge and centred in its
// height; MusicWindow's opaque logo in its colours.
#include "tests/linux/support/ProgramFixture.h"

#include "ui/Geometry.h"

#include <algorithm>
#include <string>

namespace vesmira::linuxtest {
namespace {

struct Ink {
    int pixels = 0;
    int darkest = 255;  // the largest component of the darkest ink pixel
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

// The pixels of a label's text: where the screen differs from what lies beneath the label.
Ink inkOf(const Scene& scene, const Grab& screen, std::size_t label) {
    Ink ink;
    const Rect visible = visibleRect(scene.entry(), label);
    for (int y = visible.top; y < visible.bottom(); ++y) {
        for (int x = visible.left; x < visible.right(); ++x) {
            if (scene.drawnAt(x, y) != label) continue;
            const auto beneath = scene.expectedAt(x, y, {}, true);
            if (!beneath) continue;
            const Rgb seen = screen.at(windowLeft + x, windowTop + y);
            if (distance(seen, *beneath) <= 60) continue;
            ++ink.pixels;
            ink.darkest = std::min(ink.darkest, std::max({seen.red, seen.green, seen.blue}));
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

class WindowPixels : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {
protected:
    void openAndSettle(WindowId window) {
        startProgram();
        if (window != WindowId::MainWindow) open(window);
        parkPointer();
        if (catalogEntry(window).indexOf("超文本浏览框1")) {
            ASSERT_TRUE(waitForPage(window)) << nameOf(window) << "'s page did not show";
        }
        // Painting follows the window's appearance a moment later.
        screenDiffers(window);
    }
};

TEST_P(WindowPixels, EveryPictureAndThePageShowWhereTheCatalogPutsThem) {
    const WindowId window = GetParam();
    openAndSettle(window);
    const auto differences = screenDiffers(window);
    EXPECT_TRUE(differences.empty()) << nameOf(window) << " differs at:\n"
                                     << ::testing::PrintToString(differences);
}

TEST_P(WindowPixels, EveryTransparentLabelShowsItsTextInBlackFromItsLeftEdgeCentredInItsHeight) {
    const WindowId window = GetParam();
    openAndSettle(window);
    const WindowEntry& entry = catalogEntry(window);
    const Scene scene(entry);
    const Grab screen = x->grab(windowLeft, windowTop, entry.width, entry.height);
    for (std::size_t label = 0; label < entry.controls.size(); ++label) {
        if (entry.controls[label].kind() != ControlKind::TransparentLabel) continue;
        const std::string name(entry.controls[label].name);
        const Ink ink = inkOf(scene, screen, label);
        EXPECT_GE(ink.pixels, 12) << name << " shows no text";
        if (ink.pixels == 0) continue;
        EXPECT_LE(ink.darkest, 70) << name << "'s text is not black";
        const Rect placed = windowRect(entry, label);
        const Rect visible = visibleRect(entry, label);
        EXPECT_GE(ink.left, placed.left) << name;
        // Where another label lies over its first columns (MainWindow's counter), those are not its.
        if (scene.drawnAt(placed.left, visible.top + visible.height / 2) == label) {
            EXPECT_LE(ink.left, placed.left + 3) << name << "'s text does not begin at its left edge";
        }
        // Around its text the label has no background: what lies beneath shows unchanged.
        int covered = 0;
        for (int y = visible.top; y < visible.bottom(); ++y) {
            for (int x = visible.left; x < visible.right(); ++x) {
                const bool nearText = x >= ink.left - 2 && x <= ink.right + 2 && y >= ink.top - 2 && y <= ink.bottom + 2;
                const auto beneath = scene.expectedAt(x, y, {}, true);
                if (nearText || scene.drawnAt(x, y) != label || !beneath) continue;
                if (distance(screen.at(windowLeft + x, windowTop + y), *beneath) > 4) ++covered;
            }
        }
        EXPECT_EQ(covered, 0) << name << " hides what lies beneath it beside its text";
        if (visible.top == placed.top && visible.height == placed.height) {
            const int middle = placed.top + placed.height / 2;
            EXPECT_NEAR((ink.top + ink.bottom + 1) / 2, middle, 3) << name << "'s text is not centred in its height";
            // 12-pixel characters: a Chinese character's strokes fill nearly all of its 12 rows.
            EXPECT_NEAR(ink.bottom - ink.top + 1, 11, 2) << name << "'s characters are not 12 pixels high";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowPixels,
                         ::testing::Values(WindowId::MainWindow, WindowId::AppCollectionWindow,
                                           WindowId::WeatherWindow, WindowId::MusicWindow, WindowId::WebTvWindow,
                                           WindowId::QqToolsWindow, WindowId::FunnyPicturesWindow,
                                           WindowId::RecipesWindow, WindowId::OffroadGameWindow,
                                           WindowId::ZombieGameWindow),
                         [](const auto& info) { return nameOf(info.param); });

// On a graphics card the pages are composed through OpenGL, which this virtual display takes only
// when Qt is told to: the page windows show the same pixels there, frame and labels over the page.
class PagesComposedThroughOpenGl : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {};

TEST_P(PagesComposedThroughOpenGl, ShowTheSamePixels) {
    const WindowId window = GetParam();
    startProgram({}, {{"QSG_RHI_BACKEND", "opengl"}});
    open(window);
    parkPointer();
    ASSERT_TRUE(waitForPage(window)) << nameOf(window) << "'s page did not show";
    const auto differences = screenDiffers(window);
    EXPECT_TRUE(differences.empty()) << nameOf(window) << " differs at:\n" << ::testing::PrintToString(differences);
}

INSTANTIATE_TEST_SUITE_P(PageWindows, PagesComposedThroughOpenGl,
                         ::testing::Values(WindowId::WeatherWindow, WindowId::MusicWindow),
                         [](const auto& info) { return nameOf(info.param); });

using MainWindowPixels = ProgramFixture;

// Nothing of MainWindow shows beyond its 400x286: the background's lower 14 rows and the contact
// line's end are cut at the window's edges.
TEST_F(MainWindowPixels, NothingShowsBeyondTheWindowsEdges) {
    startProgram();
    parkPointer();
    const Grab below = x->grab(windowLeft, windowTop + 286, 420, 14);
    const Grab right = x->grab(windowLeft + 400, windowTop, 20, 300);
    for (const Grab* strip : {&below, &right}) {
        EXPECT_TRUE(std::ranges::all_of(strip->pixels, [](const Rgb& pixel) { return pixel == Rgb{0, 0, 0}; }))
            << "the screen around MainWindow shows something of it";
    }
}

// The counter and the line before it read as one line: the middles of both texts lie at y 272.
TEST_F(MainWindowPixels, CounterFollowsTheLineBeforeItOnOneTextLine) {
    startProgram();
    parkPointer();
    const WindowEntry& entry = catalogEntry(WindowId::MainWindow);
    const Scene scene(entry);
    const Grab screen = x->grab(windowLeft, windowTop, entry.width, entry.height);
    const Ink line = inkOf(scene, screen, *entry.indexOf("透明标签3"));
    const Ink counter = inkOf(scene, screen, *entry.indexOf("透明标签2"));
    EXPECT_NEAR((line.top + line.bottom + 1) / 2, 272, 3);
    EXPECT_NEAR((counter.top + counter.bottom + 1) / 2, 272, 3);
    EXPECT_GT(counter.left, line.right - 14) << "the counter's digits follow the colon";
}

using MusicLogo = ProgramFixture;

// The logo reads "音乐FM": grey on white, then blue on white; "FM" lies over "音乐"'s right part.
TEST_F(MusicLogo, ShowsGreyAndBlueTextOnWhite) {
    startProgram();
    open(WindowId::MusicWindow);
    parkPointer();
    ASSERT_TRUE(waitForPage(WindowId::MusicWindow));
    const WindowEntry& entry = catalogEntry(WindowId::MusicWindow);
    const Rect labels[] = {visibleRect(entry, *entry.indexOf("标签1")), visibleRect(entry, *entry.indexOf("标签2"))};
    const Rect browser = windowRect(entry, *entry.indexOf("超文本浏览框1"));
    const Grab logo = x->grab(windowLeft + 12, windowTop + 23, 120, 47);
    int grey = 0, blue = 0, white = 0, blueLeftOfFm = 0, pageInLabels = 0;
    std::string firstPagePixel;
    for (int y = 23; y < 70; ++y) {
        for (int x = 12; x < 132; ++x) {
            const Rgb seen = logo.at(windowLeft + x, windowTop + y);
            if (distance(seen, {255, 255, 255}) <= 8) ++white;
            else if (distance(seen, {128, 128, 128}) <= 8) ++grey;
            else if (distance(seen, {0, 136, 255}) <= 8) {
                ++blue;
                if (x < 75) ++blueLeftOfFm;
            }
            // Anything else is the edge of a glyph, blended with white. What must not be there is
            // the page: a pixel with the page's own colour at the page point beneath it. The page
            // has no blue at these points, while the labels' colours and their blends with white
            // have much, so a match can only be the page showing through.
            const bool inLabel = std::ranges::any_of(labels, [&](const Rect& label) { return contains(label, x, y); });
            if (inLabel && distance(seen, pageColour(x - browser.left, y - browser.top)) <= 8 && pageInLabels++ == 0) {
                firstPagePixel = std::to_string(x) + "," + std::to_string(y) + " " + toString(seen);
            }
        }
    }
    EXPECT_GT(grey, 60) << "\"音乐\" is not grey";
    EXPECT_GT(blue, 60) << "\"FM\" is not blue";
    EXPECT_EQ(blueLeftOfFm, 0);
    EXPECT_GT(white, 120 * 47 / 2) << "the labels' ground is not white";
    EXPECT_EQ(pageInLabels, 0) << "the page shows inside the logo's labels, first at " << firstPagePixel;
    const Grab fmRightColumn = x->grab(windowLeft + 130, windowTop + 24, 2, 45);
    EXPECT_TRUE(std::ranges::all_of(fmRightColumn.pixels, [](const Rgb& p) { return distance(p, {255, 255, 255}) <= 8; }))
        << "\"音乐\"'s white ground reaches to x 131";
}

}  // namespace
}  // namespace vesmira::linuxtest
