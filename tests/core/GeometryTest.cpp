// Build order, stacking and the cut-offs that the windows' layouts rely on.
#include "catalog/WindowCatalog.h"
#include "ui/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vesmira {
namespace {

std::size_t indexOf(WindowId window, std::string_view name) { return *catalogEntry(window).indexOf(name); }

TEST(Geometry, buildsParentsBeforeChildrenAndSiblingsFromTheLowest) {
    for (const WindowEntry& window : windowCatalog()) {
        SCOPED_TRACE(window.name);
        const std::vector<std::size_t> order = buildOrder(window);
        ASSERT_EQ(order.size(), window.controls.size());
        EXPECT_TRUE(std::ranges::is_permutation(order, [&] {
            std::vector<std::size_t> all(window.controls.size());
            for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
            return all;
        }()));
        for (std::size_t position = 0; position < order.size(); ++position) {
            const std::size_t control = order[position];
            if (const auto parent = window.parentIndex(control)) {
                EXPECT_LT(std::ranges::find(order, *parent) - order.begin(), static_cast<std::ptrdiff_t>(position))
                    << window.controls[control].name << " is made after its parent";
            }
            // Siblings listed later lie lower, so they are made earlier.
            for (std::size_t later = position + 1; later < order.size(); ++later) {
                if (window.parentIndex(order[later]) == window.parentIndex(control)) {
                    EXPECT_GT(control, order[later]);
                }
            }
        }
    }
    // Four of MainWindow's controls are listed ahead of the background that holds them.
    EXPECT_EQ(buildOrder(catalogEntry(WindowId::MainWindow)).front(), indexOf(WindowId::MainWindow, "图片框1"));
}

struct VisibleCase {
    WindowId window;
    std::string_view control;
    Rect visible;  // window coordinates
};

class VisibleRect : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleRect, cutsAControlAtItsParentAndTheWindow) {
    const VisibleCase& c = GetParam();
    const Rect visible = visibleRect(catalogEntry(c.window), indexOf(c.window, c.control));
    EXPECT_EQ(visible.left, c.visible.left);
    EXPECT_EQ(visible.top, c.visible.top);
    EXPECT_EQ(visible.width, c.visible.width);
    EXPECT_EQ(visible.height, c.visible.height);
}

INSTANTIATE_TEST_SUITE_P(
    CutOffs, VisibleRect,
    testing::Values(
        // MainWindow: the contact line is cut at the right and bottom edges, the background at the bottom.
        VisibleCase{WindowId::MainWindow, "透明标签4", {287, 256, 113, 30}},
        VisibleCase{WindowId::MainWindow, "透明标签3", {6, 256, 144, 30}},
        VisibleCase{WindowId::MainWindow, "图片框1", {0, 0, 400, 286}},
        // Close buttons that reach beyond their window or their title bar.
        VisibleCase{WindowId::MusicWindow, "图形按钮7", {829, 0, 28, 18}},
        VisibleCase{WindowId::AppCollectionWindow, "图形按钮8", {251, 0, 29, 20}},
        VisibleCase{WindowId::QqToolsWindow, "图形按钮1", {531, 0, 30, 23}},
        VisibleCase{WindowId::WeatherWindow, "图形按钮7", {606, 0, 31, 24}},
        VisibleCase{WindowId::ZombieGameWindow, "图形按钮7", {632, 1, 31, 26}},
        VisibleCase{WindowId::FunnyPicturesWindow, "图形按钮1", {539, 0, 30, 25}},
        // Title labels cut by their title bars; WeatherWindow's lies on the window and is not.
        VisibleCase{WindowId::WeatherWindow, "透明标签1", {298, 0, 56, 32}},
        VisibleCase{WindowId::MusicWindow, "透明标签1", {429, 0, 56, 20}},
        VisibleCase{WindowId::AppCollectionWindow, "透明标签2", {119, 0, 65, 23}},
        VisibleCase{WindowId::WebTvWindow, "透明标签1", {370, 5, 87, 29}},
        VisibleCase{WindowId::QqToolsWindow, "透明标签1", {260, 0, 56, 24}},
        VisibleCase{WindowId::FunnyPicturesWindow, "透明标签1", {266, 0, 56, 28}},
        VisibleCase{WindowId::RecipesWindow, "透明标签1", {266, 0, 56, 26}},
        VisibleCase{WindowId::OffroadGameWindow, "透明标签1", {262, 0, 56, 30}},
        VisibleCase{WindowId::ZombieGameWindow, "透明标签1", {310, 3, 65, 31}},
        // Edges mostly outside their window.
        VisibleCase{WindowId::WebTvWindow, "图片框1", {0, 8, 5, 566}},
        VisibleCase{WindowId::OffroadGameWindow, "图片框1", {0, 0, 4, 465}},
        VisibleCase{WindowId::WeatherWindow, "图片框4", {11, 465, 621, 6}},
        // The browser fills the whole client area.
        VisibleCase{WindowId::WeatherWindow, "超文本浏览框1", {0, 0, 640, 471}},
        VisibleCase{WindowId::WebTvWindow, "超文本浏览框1", {0, 0, 809, 575}}));

struct TopmostCase {
    WindowId window;
    std::int32_t x, y;
    std::string_view topmost;
    std::string_view pointerTarget = {};  // where the topmost lets the pointer through to another
};

class Topmost : public testing::TestWithParam<TopmostCase> {};

TEST_P(Topmost, showsTheControlListedFirstWhereSiblingsOverlap) {
    const TopmostCase& c = GetParam();
    const auto top = topmostControlAt(catalogEntry(c.window), c.x, c.y);
    ASSERT_TRUE(top);
    EXPECT_EQ(catalogEntry(c.window).controls[*top].name, c.topmost);
    const auto target = pointerTargetAt(catalogEntry(c.window), c.x, c.y);
    ASSERT_TRUE(target);
    EXPECT_EQ(catalogEntry(c.window).controls[*target].name, c.pointerTarget.empty() ? c.topmost : c.pointerTarget)
        << "takes the pointer";
}

INSTANTIATE_TEST_SUITE_P(
    Stacking, Topmost,
    testing::Values(
        // 图形按钮2 covers 图形按钮1's rightmost column.
        TopmostCase{WindowId::MainWindow, 126, 50, "图形按钮2"},
        TopmostCase{WindowId::MainWindow, 125, 50, "图形按钮1"},
        // 透明标签3 lies over the counter's left part; both labels let the pointer through to the background.
        TopmostCase{WindowId::MainWindow, 140, 270, "透明标签3", "图片框1"},
        TopmostCase{WindowId::MainWindow, 160, 270, "透明标签2", "图片框1"},
        TopmostCase{WindowId::MainWindow, 10, 10, "图片框1"},
        // FM over 音乐; the logo and the minimize button over the page.
        TopmostCase{WindowId::MusicWindow, 100, 40, "标签2"}, TopmostCase{WindowId::MusicWindow, 20, 40, "标签1"},
        TopmostCase{WindowId::MusicWindow, 20, 80, "图形按钮1"},
        TopmostCase{WindowId::MusicWindow, 400, 200, "超文本浏览框1"},
        // MusicWindow: the close button over the right edge and title bar; the right edge over the title bar.
        TopmostCase{WindowId::MusicWindow, 850, 10, "图形按钮7"},
        TopmostCase{WindowId::MusicWindow, 850, 19, "图片框3"},
        // WeatherWindow: title label over the title bar and over the page below it.
        TopmostCase{WindowId::WeatherWindow, 300, 10, "透明标签1", "图片框2"},
        TopmostCase{WindowId::WeatherWindow, 300, 28, "透明标签1", "超文本浏览框1"},
        TopmostCase{WindowId::WeatherWindow, 630, 468, "图片框4"},
        TopmostCase{WindowId::WeatherWindow, 11, 10, "图片框2"},
        // QqToolsWindow and ZombieGameWindow: side edges over the title bar.
        TopmostCase{WindowId::QqToolsWindow, 5, 15, "图片框1"},
        TopmostCase{WindowId::ZombieGameWindow, 5, 20, "图片框1"},
        TopmostCase{WindowId::ZombieGameWindow, 660, 33, "图片框3"},
        // FunnyPicturesWindow: the title bar and its close button over the right edge.
        TopmostCase{WindowId::FunnyPicturesWindow, 560, 10, "图形按钮1"},
        // AppCollectionWindow: captions over the tiles' edges (a click goes to the tile), the close
        // button over the title bar.
        TopmostCase{WindowId::AppCollectionWindow, 30, 95, "透明标签3", "图形按钮1"},
        TopmostCase{WindowId::AppCollectionWindow, 260, 5, "图形按钮8"},
        TopmostCase{WindowId::AppCollectionWindow, 140, 60, "图形按钮2"},
        // WebTvWindow: the rightmost column at the top shows the page.
        TopmostCase{WindowId::WebTvWindow, 808, 10, "超文本浏览框1"},
        TopmostCase{WindowId::WebTvWindow, 780, 60, "图形按钮1"}));

TEST(Geometry, intersectsAndTestsPointsWithExclusiveEdges) {
    EXPECT_TRUE(isEmpty(intersect({0, 0, 10, 10}, {10, 0, 5, 5})));
    const Rect overlap = intersect({-5, -5, 20, 20}, {0, 0, 10, 10});
    EXPECT_EQ(overlap.left, 0);
    EXPECT_EQ(overlap.width, 10);
    EXPECT_TRUE(contains(overlap, 9, 9));
    EXPECT_FALSE(contains(overlap, 10, 9));
}

}  // namespace
}  // namespace vesmira
