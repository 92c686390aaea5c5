// The pointer over the controls: GreenArrowCursor exactly over the controls that carry it (a
// TransparentLabel lets the pointer through to what lies beneath); a button's hover and pressed
// pictures; a click only for a press and a release both over a button; the hint "关闭" over the
// close buttons of MainWindow, MusicWindow and QqToolsWindow and nowhere else.
#include "tests/linux/support/ProgramFixture.h"

#include "tests/support/GreenArrowHotSpot.h"
#include "ui/Geometry.h"
#include "ui/Resources.h"

#include <QImage>

#include <thread>

namespace vesmira::linuxtest {
namespace {

using testsupport::greenArrowHotSpotX;
using testsupport::greenArrowHotSpotY;

const std::vector<WindowId> everyWindow{WindowId::MainWindow,         WindowId::AppCollectionWindow,
                                        WindowId::WeatherWindow,      WindowId::MusicWindow,
                                        WindowId::WebTvWindow,        WindowId::QqToolsWindow,
                                        WindowId::FunnyPicturesWindow, WindowId::RecipesWindow,
                                        WindowId::OffroadGameWindow,  WindowId::ZombieGameWindow};

std::string windowName(const ::testing::TestParamInfo<WindowId>& info) { return nameOf(info.param); }

// The embedded cursor as the screen should show it.
const QImage& greenArrow() {
    static const QImage image = [] {
        const Bytes bytes = greenArrowCursorData();
        return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "CUR")
            .convertToFormat(QImage::Format_ARGB32);
    }();
    return image;
}

bool isGreenArrow(const CursorImage& cursor) {
    const QImage& expected = greenArrow();
    if (cursor.width != expected.width() || cursor.height != expected.height() || cursor.hotX != greenArrowHotSpotX ||
        cursor.hotY != greenArrowHotSpotY) {
        return false;
    }
    for (int y = 0; y < cursor.height; ++y) {
        for (int x = 0; x < cursor.width; ++x) {
            const QRgb want = expected.pixel(x, y);
            const std::uint32_t seen = cursor.argb[static_cast<std::size_t>(y * cursor.width + x)];
            const int seenAlpha = static_cast<int>(seen >> 24);
            if (std::abs(seenAlpha - qAlpha(want)) > 2) return false;
            if (qAlpha(want) == 255) {
                const Rgb seenColour{static_cast<int>((seen >> 16) & 0xff), static_cast<int>((seen >> 8) & 0xff),
                                     static_cast<int>(seen & 0xff)};
                if (distance(seenColour, {qRed(want), qGreen(want), qBlue(want)}) > 2) return false;
            }
        }
    }
    return true;
}

class PointerOverControls : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {
protected:
    void openSettled(WindowId window) {
        startProgram();
        if (window != WindowId::MainWindow) open(window);
        if (catalogEntry(window).indexOf("超文本浏览框1")) {
            ASSERT_TRUE(waitForPage(window));
        }
    }
};

// Over every control, TransparentLabels included: the cursor of the control that the pointer
// reaches there, which for a label is whatever lies beneath it.
TEST_P(PointerOverControls, CursorIsGreenArrowExactlyOverTheControlsThatCarryIt) {
    const WindowId window = GetParam();
    openSettled(window);
    const WindowEntry& entry = catalogEntry(window);
    const Scene scene(entry);
    int greenControls = 0;
    for (std::size_t control = 0; control < entry.controls.size(); ++control) {
        const ControlEntry& shown = entry.controls[control];
        if (shown.kind() == ControlKind::Timer) continue;
        std::optional<WindowPoint> point;
        if (shown.kind() == ControlKind::TransparentLabel) {
            const Rect visible = visibleRect(entry, control);
            for (int y = visible.top; y < visible.bottom() && !point; ++y) {
                for (int x = visible.left + visible.width / 2; x < visible.right() && !point; ++x) {
                    if (scene.drawnAt(x, y) == control) point = WindowPoint{x, y};
                }
            }
        } else {
            point = scene.pointOn(control);
        }
        if (!point) continue;
        const auto target = scene.pointerTargetAt(point->x, point->y);
        const bool wantGreen = target && entry.controls[*target].cursor == Cursor::greenArrow;
        if (shown.kind() != ControlKind::TransparentLabel && wantGreen) ++greenControls;
        moveTo(window, *point);
        const bool settled = waitUntil([&] { return isGreenArrow(x->cursor()) == wantGreen; }, 3s, 20ms);
        EXPECT_TRUE(settled) << nameOf(window) << " " << shown.name << " at (" << point->x << ", " << point->y
                             << "): the pointer should " << (wantGreen ? "" : "not ") << "be GreenArrowCursor";
    }
    const int expectedGreen = static_cast<int>(std::ranges::count_if(entry.controls, [](const ControlEntry& control) {
        return control.cursor == Cursor::greenArrow;
    }));
    EXPECT_EQ(greenControls, expectedGreen) << "a control with GreenArrowCursor could not be pointed at";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, PointerOverControls, ::testing::ValuesIn(everyWindow), windowName);

// Every button: hover picture under the pointer, pressed picture (or the hover picture where it
// has none) while held, its normal picture once the held pointer leaves it, and no click for a
// release away from it.
TEST_P(PointerOverControls, ButtonsShowHoverAndPressedPicturesAndAReleaseElsewhereIsNoClick) {
    const WindowId window = GetParam();
    openSettled(window);
    const WindowEntry& entry = catalogEntry(window);
    const Scene scene(entry);
    for (std::size_t button = 0; button < entry.controls.size(); ++button) {
        if (entry.controls[button].kind() != ControlKind::ImageButton) continue;
        const auto& pictures = entry.controls[button].as<ImageButtonProps>();
        const std::string name(entry.controls[button].name);
        const Rect visible = visibleRect(entry, button);
        const auto point = scene.pointOn(button);
        ASSERT_TRUE(point) << name;

        moveTo(window, *point);
        EXPECT_EQ(screenDiffers(window, visible, {{button, pictures.hover}}), std::vector<std::string>{})
            << name << " under the pointer";
        x->pressLeft();
        const Picture held = pictures.pressed != Picture::none ? pictures.pressed : pictures.hover;
        EXPECT_EQ(screenDiffers(window, visible, {{button, held}}), std::vector<std::string>{}) << name << " held";
        parkPointer();
        EXPECT_EQ(screenDiffers(window, visible), std::vector<std::string>{}) << name << " held, pointer away";
        x->releaseLeft();
        std::this_thread::sleep_for(400ms);
        EXPECT_TRUE(shown(window)) << name << ": a release away from the button closed the window";
        EXPECT_EQ(x->topLevels().back().width, entry.width) << name << ": a release away from it opened a window";
        EXPECT_EQ(screenDiffers(window, visible), std::vector<std::string>{}) << name << " released away";
    }
}

using ButtonClicks = ProgramFixture;

// A press that starts off the button and is released over it is no click either.
TEST_F(ButtonClicks, PressOutsideReleasedOverTheButtonIsNoClick) {
    startProgram();
    const Scene scene(catalogEntry(WindowId::MainWindow));
    moveTo(WindowId::MainWindow, {200, 200});
    x->pressLeft();
    moveTo(WindowId::MainWindow, *scene.pointOn("图形按钮4"));
    x->releaseLeft();
    EXPECT_FALSE(waitShown(WindowId::WeatherWindow, 800ms));
    clickControl(WindowId::MainWindow, "图形按钮4");
    EXPECT_TRUE(waitShown(WindowId::WeatherWindow, 5s)) << "a whole click over the button opens its window";
}

// AppCollectionWindow's captions lie over the lowest rows of the tiles above them: a click there
// reaches the tile.
TEST_F(ButtonClicks, CaptionsLetClicksThroughToTheTilesBeneath) {
    startProgram();
    open(WindowId::AppCollectionWindow);
    const WindowEntry& entry = catalogEntry(WindowId::AppCollectionWindow);
    const Scene scene(entry);
    const Rect caption = visibleRect(entry, *entry.indexOf("透明标签3"));  // "网络电视", over the tile
    const std::size_t tile = *entry.indexOf("图形按钮1");
    std::optional<WindowPoint> overlap;
    for (int y = caption.top; y < caption.bottom() && !overlap; ++y) {
        if (scene.pointerTargetAt(caption.left + 20, y) == tile && scene.drawnAt(caption.left + 20, y) != tile) {
            overlap = WindowPoint{caption.left + 20, y};
        }
    }
    ASSERT_TRUE(overlap);
    clickAt(WindowId::AppCollectionWindow, *overlap);
    EXPECT_TRUE(waitShown(WindowId::WebTvWindow, 5s));
}

// Pressing on MainWindow's background, or dragging from it, changes nothing.
TEST_F(ButtonClicks, PressAndDragOnTheBackgroundChangeNothing) {
    startProgram();
    moveTo(WindowId::MainWindow, {200, 180});
    x->pressLeft();
    moveTo(WindowId::MainWindow, {260, 230});
    x->releaseLeft();
    parkPointer();
    std::this_thread::sleep_for(300ms);
    const auto main = shown(WindowId::MainWindow);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->x, 50);
    EXPECT_EQ(main->y, 50);
    EXPECT_EQ(x->topLevels().size(), 1U);
    EXPECT_EQ(screenDiffers(WindowId::MainWindow), std::vector<std::string>{});
}

class HoverHints : public ProgramFixture, public ::testing::WithParamInterface<WindowId> {
protected:
    // A hint is a small window of its own, unmanaged, near the pointer.
    std::optional<TopLevel> hintNear(WindowPoint point) {
        for (const TopLevel& window : x->topLevels()) {
            if (!window.overrideRedirect) continue;
            const int pointerX = windowLeft + point.x, pointerY = windowTop + point.y;
            if (std::abs(window.x - pointerX) < 120 && std::abs(window.y - pointerY) < 120) return window;
        }
        return std::nullopt;
    }
    std::optional<TopLevel> waitForHint(WindowPoint point, std::chrono::milliseconds timeout) {
        std::optional<TopLevel> hint;
        waitUntil([&] { return (hint = hintNear(point)).has_value(); }, timeout, 20ms);
        return hint;
    }
};

TEST_P(HoverHints, CloseHintShowsOverExactlyTheThreeCloseButtonsThatGetIt) {
    const WindowId window = GetParam();
    startProgram();
    if (window != WindowId::MainWindow) open(window);
    const WindowEntry& entry = catalogEntry(window);
    const Scene scene(entry);
    const bool wantHint =
        window == WindowId::MainWindow || window == WindowId::MusicWindow || window == WindowId::QqToolsWindow;

    // Hints show in the active window, as the system's do; the newly opened window becomes it.
    ASSERT_TRUE(waitUntil([&] { return shown(window) && x->focused() == shown(window)->id; }, 5s));
    const auto close = scene.pointOn(closeButtonOf(window));
    ASSERT_TRUE(close);
    moveTo(window, *close);
    const auto hint = waitForHint(*close, wantHint ? 5s : 2500ms);
    if (!wantHint) {
        EXPECT_FALSE(hint) << nameOf(window) << "'s close button shows a hint";
    } else {
        ASSERT_TRUE(hint) << nameOf(window) << "'s close button shows no hint";
        // Two characters: a small box with dark text in it.
        EXPECT_LT(hint->width, 120);
        EXPECT_LT(hint->height, 60);
        const Grab shownHint = x->grab(hint->x, hint->y, hint->width, hint->height);
        const auto ink = std::ranges::count_if(shownHint.pixels, [](const Rgb& p) {
            return std::max({p.red, p.green, p.blue}) < 100;
        });
        EXPECT_GT(ink, 15) << "the hint shows no text";
        parkPointer();
        EXPECT_TRUE(waitUntil([&] { return !hintNear(*close); }, 3s)) << "the hint stays after the pointer left";
    }

    // No other button of the window has a hint.
    for (std::size_t button = 0; button < entry.controls.size(); ++button) {
        if (entry.controls[button].kind() != ControlKind::ImageButton || entry.controls[button].name == closeButtonOf(window)) {
            continue;
        }
        const auto point = scene.pointOn(button);
        ASSERT_TRUE(point);
        moveTo(window, *point);
        EXPECT_FALSE(waitForHint(*point, 1500ms)) << nameOf(window) << " " << entry.controls[button].name
                                                  << " shows a hint";
        parkPointer();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HoverHints, ::testing::ValuesIn(everyWindow), windowName);

}  // namespace
}  // namespace vesmira::linuxtest
