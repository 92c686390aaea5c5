// The rules that hold across the window catalog, checked as tables.
#include "catalog/BuildSettings.h"
#include "catalog/WindowCatalog.h"
#include "tests/core/TextEncoding.h"
#include "ui/Geometry.h"
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vesmira {
namespace {

using Names = std::set<std::string_view>;

// Sums, over every window that windowCatalog() yields, the number of its controls for which
// predicate holds; for example, windows with 2, 0 and 1 matching controls give 3. The predicate is
// taken by value as an abbreviated template parameter, so any callable that accepts a ControlEntry
// works, including capturing lambdas.
std::size_t countIf(auto predicate) {
    std::size_t count = 0;
    for (const WindowEntry& window : windowCatalog()) {
        count += static_cast<std::size_t>(std::ranges::count_if(window.controls, predicate));
    }
    return count;
}

// Compares the catalog against the table position by position, so reordering the catalog fails the
// test even when every window's fields are still right.
TEST(Catalog, holdsTheTenWindowsInCatalogOrderWithTheirWindowFields) {
    struct Row {
        WindowId id;
        std::string_view name;
        std::int32_t width, height;
        std::string_view caption;
        Icon icon;
        bool whiteBackground;
        bool onOff;
        std::size_t controls;
        std::string_view createdHandler;
    };
    // Rows must stay in catalog order. The controls column adds up to the total checked at the
    // end: 11 + 7 + 10 + 7 + 7 + 7 + 7 + 7 + 8 + 18 = 89.
    const Row rows[] = {
        {WindowId::MainWindow, "MainWindow", 400, 286, "Vesmira", Icon::programIcon, false, true, 11,
         "MainWindow::onCreated"},
        {WindowId::WeatherWindow, "WeatherWindow", 640, 471, "", Icon::none, false, true, 7, ""},
        {WindowId::MusicWindow, "MusicWindow", 857, 404, "Vesmira（音乐）", Icon::programIcon, false, true, 10,
         "MusicWindow::onCreated"},
        {WindowId::QqToolsWindow, "QqToolsWindow", 561, 477, "", Icon::none, false, true, 7,
         "QqToolsWindow::onCreated"},
        {WindowId::FunnyPicturesWindow, "FunnyPicturesWindow", 569, 555, "", Icon::none, false, true, 7, ""},
        {WindowId::RecipesWindow, "RecipesWindow", 563, 517, "", Icon::none, false, false, 7, ""},
        {WindowId::OffroadGameWindow, "OffroadGameWindow", 559, 465, "", Icon::none, false, false, 7, ""},
        {WindowId::ZombieGameWindow, "ZombieGameWindow", 665, 498, "", Icon::none, false, false, 7, ""},
        {WindowId::WebTvWindow, "WebTvWindow", 809, 575, "Vesmira（TV）", Icon::programIcon, false, false, 8, ""},
        {WindowId::AppCollectionWindow, "AppCollectionWindow", 280, 219, "", Icon::none, true, true, 18, ""},
    };
    const auto catalog = windowCatalog();
    // This is an ASSERT rather than an EXPECT so that the indexed loop below never reads past the
    // end of either the catalog or the table.
    ASSERT_EQ(catalog.size(), std::size(rows));
    std::size_t controls = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const WindowEntry& window = catalog[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(window.id, row.id);
        // Compares addresses, not values: looking a window up by id must return the very element
        // that sits at that position in the catalog, not an equal copy.
        EXPECT_EQ(&catalogEntry(row.id), &window);
        EXPECT_EQ(window.name, row.name);
        EXPECT_EQ(window.width, row.width);
        EXPECT_EQ(window.height, row.height);
        // No row holds a position, because every window is expected to open at 50, 50.
        EXPECT_EQ(window.left, 50);
        EXPECT_EQ(window.top, 50);
        EXPECT_EQ(window.caption, row.caption);
        EXPECT_EQ(window.icon, row.icon);
        EXPECT_EQ(window.onOffSetting, row.onOff);
        // isDefault must be false exactly for the one white window. With channels of at most 255,
        // a sum of 3 × 255 = 765 forces each channel to 255.
        EXPECT_EQ(window.background.isDefault, !row.whiteBackground);
        if (row.whiteBackground) {
            EXPECT_EQ(window.background.red + window.background.green + window.background.blue, 3 * 255);
        }
        EXPECT_EQ(window.controls.size(), row.controls);
        // A window without a created handler maps to the empty string, so "" in the table means
        // "no created binding". Only three rows name one, which matches the count of created
        // events checked in the handler test.
        EXPECT_EQ(window.created ? window.created->handlerName : "", row.createdHandler);
        if (window.created) {
            EXPECT_EQ(window.created->event, Event::created);
            // A created binding has to carry both the created event and a callable handler, not
            // just a name.
            EXPECT_NE(window.created->handler, nullptr);
        }
        controls += window.controls.size();
    }
    // The grand total catches a control that was added to or dropped from one window while that
    // window's count was edited to match.
    EXPECT_EQ(controls, 89u);
}

TEST(Catalog, countsEachKindOfControl) {
    // The counts add up to 37 + 22 + 19 + 1 + 2 + 8 = 89, the same total as the window table, so
    // no control can be of a kind that is missing here.
    const std::map<ControlKind, std::size_t> expected{
        {ControlKind::PictureBox, 37}, {ControlKind::ImageButton, 22}, {ControlKind::TransparentLabel, 19},
        {ControlKind::Timer, 1},       {ControlKind::Label, 2},        {ControlKind::WebBrowser, 8},
    };
    for (const auto& [kind, count] : expected) {
        // The kind is printed as an int so that a failure message shows which enum value is off.
        EXPECT_EQ(countIf([kind](const ControlEntry& c) { return c.kind() == kind; }), count)
            << "kind " << static_cast<int>(kind);
    }
}

// Counts every binding by event and collects every handler name into a multiset. That makes it
// possible to check both the per-event totals and that no name is used twice.
TEST(Catalog, bindsTwentySevenHandlersEachOnceWithTheEventOfItsKind) {
    std::map<Event, std::size_t> perEvent;
    std::multiset<std::string_view> handlerNames;
    for (const WindowEntry& window : windowCatalog()) {
        if (window.created) {
            ++perEvent[Event::created];
            handlerNames.insert(window.created->handlerName);
        }
        for (const ControlEntry& control : window.controls) {
            SCOPED_TRACE(std::string(window.name) + " " + std::string(control.name));
            // This is built for each control, which is fine for a test. at() throws for a kind
            // that is missing from the map, and the test then fails instead of comparing against a
            // default.
            const std::map<ControlKind, std::optional<Event>> eventOfKind{
                {ControlKind::PictureBox, Event::leftButtonDown},
                {ControlKind::ImageButton, Event::clicked},
                {ControlKind::Timer, Event::tick},
                {ControlKind::TransparentLabel, std::nullopt},
                {ControlKind::Label, std::nullopt},
                {ControlKind::WebBrowser, std::nullopt},
            };
            // An ASSERT here ends the whole test at the first unbound button or timer, because the
            // checks below could not tell a missing binding from one that is allowed to be absent.
            if (control.kind() == ControlKind::ImageButton || control.kind() == ControlKind::Timer) {
                ASSERT_TRUE(control.binding) << "every button and the timer is bound";
            }
            if (!control.binding) continue;
            // Compares an optional with an Event. For kinds mapped to nullopt any binding fails,
            // so labels and browsers must never be bound.
            EXPECT_EQ(control.binding->event, eventOfKind.at(control.kind()));
            // Only a press on a picture box uses the pointer-style handler. Every other binding
            // must fill exactly one of the two handler slots: the pointer one or the plain one,
            // never both and never neither.
            const bool pointer = control.binding->event == Event::leftButtonDown;
            EXPECT_EQ(control.binding->pointerHandler != nullptr, pointer);
            EXPECT_EQ(control.binding->handler != nullptr, !pointer);
            // A handler is named after its own window.
            EXPECT_TRUE(control.binding->handlerName.starts_with(std::string(window.name) + "::on"));
            // Created bindings were counted above, so perEvent ends up covering every binding in
            // the catalog.
            ++perEvent[control.binding->event];
            handlerNames.insert(control.binding->handlerName);
        }
    }
    EXPECT_EQ(perEvent[Event::created], 3u);
    EXPECT_EQ(perEvent[Event::clicked], 22u);
    EXPECT_EQ(perEvent[Event::tick], 1u);
    EXPECT_EQ(perEvent[Event::leftButtonDown], 1u);
    // A multiset's size counts repeats, so this checks that 3 + 22 + 1 + 1 = 27 bindings were seen
    // in all. The loop below then requires each name to occur once, which makes all 27 names
    // distinct.
    EXPECT_EQ(handlerNames.size(), 27u);
    for (const auto name : handlerNames) EXPECT_EQ(handlerNames.count(name), 1u) << name;
}

TEST(Catalog, setsGreenArrowCursorOnExactlyThirtyControls) {
    // Sets make the order of names irrelevant. The per-window sizes 6 + 7 + 3 + 1 + 2 + 2 + 2 + 2
    // + 2 + 3 give the 30 checked at the end.
    const std::map<WindowId, Names> expected{
        {WindowId::MainWindow, {"图片框1", "图形按钮1", "图形按钮2", "图形按钮3", "图形按钮4", "图形按钮7"}},
        {WindowId::AppCollectionWindow,
         {"图形按钮1", "图形按钮2", "图形按钮3", "图形按钮4", "图形按钮5", "图形按钮6", "图形按钮8"}},
        {WindowId::WeatherWindow, {"图形按钮7", "图片框2", "超文本浏览框1"}},
        {WindowId::MusicWindow, {"图形按钮7"}},
        {WindowId::QqToolsWindow, {"图形按钮1", "超文本浏览框1"}},
        {WindowId::FunnyPicturesWindow, {"图形按钮1", "超文本浏览框1"}},
        {WindowId::RecipesWindow, {"图形按钮1", "超文本浏览框1"}},
        {WindowId::OffroadGameWindow, {"图形按钮1", "超文本浏览框1"}},
        {WindowId::ZombieGameWindow, {"图形按钮7", "超文本浏览框1"}},
        {WindowId::WebTvWindow, {"图形按钮7", "图形按钮1", "超文本浏览框1"}},
    };
    std::size_t total = 0;
    for (const WindowEntry& window : windowCatalog()) {
        Names green;
        for (const ControlEntry& control : window.controls) {
            if (control.cursor == Cursor::greenArrow) green.insert(control.name);
        }
        // at() throws for a window missing from the map, so every catalog window must appear here,
        // even one with no green cursors.
        EXPECT_EQ(green, expected.at(window.id)) << window.name;
        total += green.size();
    }
    EXPECT_EQ(total, 30u);
}

TEST(Catalog, namesControlsByKindStemUniqueWithinTheirWindowAndParentsArePictureBoxesOfTheSameWindow) {
    // Each kind has its own stem, and every control name must be that stem followed by a decimal
    // number, for example 图形按钮7.
    const std::map<ControlKind, std::string_view> stems{
        {ControlKind::PictureBox, "图片框"},
        {ControlKind::ImageButton, "图形按钮"},
        {ControlKind::TransparentLabel, "透明标签"},
        {ControlKind::Timer, "时钟"},
        {ControlKind::Label, "标签"},
        {ControlKind::WebBrowser, "超文本浏览框"},
    };
    for (const WindowEntry& window : windowCatalog()) {
        Names seen;
        for (std::size_t i = 0; i < window.controls.size(); ++i) {
            const ControlEntry& control = window.controls[i];
            SCOPED_TRACE(std::string(window.name) + " " + std::string(control.name));
            // insert reports false for a name already present, which is how a duplicate within one
            // window is detected. The same name may repeat across windows.
            EXPECT_TRUE(seen.insert(control.name).second) << "names are unique within a window";
            const std::string_view stem = stems.at(control.kind());
            // An ASSERT, because taking a substring after a stem the name does not start with
            // would give a meaningless number.
            ASSERT_TRUE(control.name.starts_with(stem));
            // The stem's size is in bytes, not characters, so this cuts the UTF-8 name exactly
            // after the stem's bytes.
            const std::string_view number = control.name.substr(stem.size());
            // The remaining bytes must be non-empty and all ASCII digits, so a bare stem or a
            // suffix such as "1a" fails.
            EXPECT_TRUE(!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }));
            EXPECT_GT(control.rect.width, 0);
            EXPECT_GT(control.rect.height, 0);
            // Every control except the timer must be visible.
            EXPECT_EQ(control.visible, control.kind() != ControlKind::Timer);
            if (control.parent.empty()) continue;
            // An empty parent means the control lies directly on the window. A named parent must
            // resolve through parentIndex to a control of the same window, and that control must
            // be a picture box.
            const auto parent = window.parentIndex(i);
            ASSERT_TRUE(parent) << "the parent is a control of the same window";
            EXPECT_EQ(window.controls[*parent].kind(), ControlKind::PictureBox);
        }
    }
}

TEST(Catalog, keepsEveryBrowserLastLowestAndLargerThanItsWindowOnAllFourSides) {
    struct Row {
        WindowId window;
        std::string_view address;
        Rect rect;
    };
    // Only these eight windows hold a web browser. The count at the end and the showsPages check
    // make sure that no other window gains one.
    const Row rows[] = {
        {WindowId::WeatherWindow, VESMIRA_WEATHER_SITE_BASE "/linyi/54938.htm", {-53, -1426, 712, 2840}},
        {WindowId::MusicWindow, VESMIRA_MUSIC_SITE_BASE "/#", {-96, -40, 984, 1199}},
        {WindowId::QqToolsWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=129474", {-127, -229, 752, 2512}},
        {WindowId::FunnyPicturesWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=253466", {-210, -188, 1178, 2028}},
        {WindowId::RecipesWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=116510", {-126, -190, 847, 2541}},
        {WindowId::OffroadGameWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=102989", {-128, -186, 735, 2400}},
        {WindowId::ZombieGameWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=210021", {-75, -182, 766, 1708}},
        {WindowId::WebTvWindow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=240841", {-1, -181, 824, 2553}},
    };
    std::size_t browsers = 0;
    for (const Row& row : rows) {
        const WindowEntry& window = catalogEntry(row.window);
        SCOPED_TRACE(window.name);
        // The browser must be the last control listed. Because buildOrder puts it first, it ends
        // up painted lowest of all.
        const ControlEntry& browser = window.controls.back();
        ASSERT_EQ(browser.kind(), ControlKind::WebBrowser);
        EXPECT_EQ(browser.name, "超文本浏览框1");
        EXPECT_TRUE(browser.parent.empty());
        EXPECT_FALSE(browser.binding);
        EXPECT_EQ(browser.as<WebBrowserProps>().address, row.address);
        EXPECT_EQ(browser.rect.left, row.rect.left);
        EXPECT_EQ(browser.rect.top, row.rect.top);
        EXPECT_EQ(browser.rect.width, row.rect.width);
        EXPECT_EQ(browser.rect.height, row.rect.height);
        // The browser starts beyond the window's left and top edges, and the checks below require
        // it to overrun the right side by 14 to 399 pixels and the bottom by 755 to 1834 pixels.
        EXPECT_LT(browser.rect.left, 0);
        EXPECT_LT(browser.rect.top, 0);
        EXPECT_GE(browser.rect.right() - window.width, 14);
        EXPECT_LE(browser.rect.right() - window.width, 399);
        EXPECT_GE(browser.rect.bottom() - window.height, 755);
        EXPECT_LE(browser.rect.bottom() - window.height, 1834);
        // Only MusicWindow's browser keeps the standard cursor; every other browser shows the
        // green arrow.
        EXPECT_EQ(browser.cursor, row.window == WindowId::MusicWindow ? Cursor::standard : Cursor::greenArrow);
        // Lowest of all: painting in build order puts it first.
        EXPECT_EQ(buildOrder(window).front(), window.controls.size() - 1);
    }
    // Counts browsers over the whole catalog, not just the table's windows. A ninth browser
    // anywhere would break the final count.
    for (const WindowEntry& window : windowCatalog()) {
        browsers += static_cast<std::size_t>(
            std::ranges::count_if(window.controls, [](const auto& c) { return c.kind() == ControlKind::WebBrowser; }));
        const bool pageWindow = std::ranges::any_of(rows, [&](const auto& row) { return row.window == window.id; });
        // showsPages must be true for a table window and false for every other window.
        EXPECT_EQ(window.showsPages(), pageWindow)
            << window.name << ": it needs the web engine exactly when it has a page";
    }
    EXPECT_EQ(browsers, std::size(rows));
}

// The frame that every framed window draws with its own controls.
struct Frame {
    // Empty parent strings in the fields below mean the control lies directly on the window rather
    // than on a picture box.
    WindowId window;
    std::string_view titleLabel;
    std::string_view titleLabelParent;
    std::string_view title;
    std::string_view closeButton;
    std::string_view closeButtonParent;
    std::string_view closeHandler;
};
// Nine windows, every one except MainWindow. Each row gives the names of its title label and close
// button, their parents, the title text and the close handler.
const Frame frames[] = {
    {WindowId::AppCollectionWindow, "透明标签2", "图片框2", "应用大全", "图形按钮8", "",
     "AppCollectionWindow::onCloseClicked"},
    {WindowId::WeatherWindow, "透明标签1", "", "天气预报", "图形按钮7", "图片框2", "WeatherWindow::onCloseClicked"},
    {WindowId::MusicWindow, "透明标签1", "图片框2", "音乐FM", "图形按钮7", "", "MusicWindow::onCloseClicked"},
    {WindowId::QqToolsWindow, "透明标签1", "图片框2", "QQ全能", "图形按钮1", "图片框2",
     "QqToolsWindow::onCloseClicked"},
    {WindowId::FunnyPicturesWindow, "透明标签1", "图片框2", "搞笑图片", "图形按钮1", "图片框2",
     "FunnyPicturesWindow::onCloseClicked"},
    {WindowId::RecipesWindow, "透明标签1", "图片框2", "家庭菜谱", "图形按钮1", "图片框2",
     "RecipesWindow::onCloseClicked"},
    {WindowId::OffroadGameWindow, "透明标签1", "图片框2", "极限越野", "图形按钮1", "图片框2",
     "OffroadGameWindow::onCloseClicked"},
    {WindowId::ZombieGameWindow, "透明标签1", "图片框2", "战车撞僵尸", "图形按钮7", "图片框2",
     "ZombieGameWindow::onCloseClicked"},
    {WindowId::WebTvWindow, "透明标签1", "图片框2", "PPTV网络电视", "图形按钮7", "图片框2",
     "WebTvWindow::onCloseClicked"},
};

TEST(Catalog, framesNineWindowsWithTheSharedEdgePicturesTitleLabelAndCloseButton) {
    // The four edge pictures share their control names across all framed windows, so a single map
    // can check every frame.
    const std::map<std::string_view, Picture> edges{{"图片框1", Picture::LeftEdgePicture},
                                                    {"图片框3", Picture::RightEdgePicture},
                                                    {"图片框4", Picture::BottomEdgePicture},
                                                    {"图片框2", Picture::TitleBarPicture}};
    for (const Frame& frame : frames) {
        const WindowEntry& window = catalogEntry(frame.window);
        SCOPED_TRACE(window.name);
        for (const auto& [name, picture] : edges) {
            const ControlEntry& edge = window.control(name);
            EXPECT_TRUE(edge.parent.empty());
            EXPECT_EQ(edge.as<PictureBoxProps>().picture, picture);
            EXPECT_EQ(edge.as<PictureBoxProps>().mode, PictureMode::stretched);
            // WeatherWindow's title bar is the only edge with the green arrow, which matches its
            // entry in the cursor test.
            EXPECT_EQ(edge.cursor, frame.window == WindowId::WeatherWindow && name == "图片框2" ? Cursor::greenArrow
                                                                                                : Cursor::standard);
            EXPECT_FALSE(edge.binding) << "nothing is bound to a press on the frame";
        }
        const ControlEntry& label = window.control(frame.titleLabel);
        EXPECT_EQ(label.parent, frame.titleLabelParent);
        EXPECT_EQ(label.as<TransparentLabelProps>().text, frame.title);
        const ControlEntry& close = window.control(frame.closeButton);
        EXPECT_EQ(close.parent, frame.closeButtonParent);
        EXPECT_EQ(close.cursor, Cursor::greenArrow);
        EXPECT_EQ(close.as<ImageButtonProps>().normal, Picture::CloseButtonPicture);
        EXPECT_EQ(close.as<ImageButtonProps>().hover, Picture::CloseButtonHoverPicture);
        // Close buttons have no pressed or disabled picture, only a normal and a hover image.
        EXPECT_EQ(close.as<ImageButtonProps>().pressed, Picture::none);
        EXPECT_EQ(close.as<ImageButtonProps>().disabled, Picture::none);
        ASSERT_TRUE(close.binding);
        EXPECT_EQ(close.binding->handlerName, frame.closeHandler);
        // A title label or close button on the window is listed ahead of the title bar it covers.
        for (const ControlEntry* onTop : {&label, &close}) {
            if (onTop->parent.empty()) {
                EXPECT_LT(window.indexOf(onTop->name), window.indexOf("图片框2"));
            }
        }
    }
}

// Checks each frame piece's size and position within pixel ranges, not exact values, so frames may
// differ slightly from window to window while still closing the rim.
TEST(Catalog, storesFramesWithTheEdgeWidthsAndOverlapsThatCoverTheRim) {
    for (const Frame& frame : frames) {
        const WindowEntry& window = catalogEntry(frame.window);
        SCOPED_TRACE(window.name);
        const Rect left = window.control("图片框1").rect;
        const Rect title = window.control("图片框2").rect;
        const Rect right = window.control("图片框3").rect;
        const Rect bottom = window.control("图片框4").rect;
        const std::int32_t w = window.width;
        const std::int32_t h = window.height;
        // Left edge: 12 to 15 wide, from x 0 or further left, 4 to 15 pixels inside.
        EXPECT_TRUE(left.width >= 12 && left.width <= 15);
        EXPECT_LE(left.left, 0);
        EXPECT_TRUE(left.right() >= 4 && left.right() <= 15);
        // The left edge must reach up to the title bar's bottom and down to the bottom edge's top,
        // so no gap is left at the corners.
        EXPECT_LE(left.top, title.bottom());
        EXPECT_GE(left.bottom(), bottom.top);
        // Right edge: 12 to 15 wide, reaching the window's right side, 4 to 14 inside.
        EXPECT_TRUE(right.width >= 12 && right.width <= 15);
        EXPECT_GE(right.right(), w);
        EXPECT_TRUE(w - right.left >= 4 && w - right.left <= 14);
        EXPECT_LE(right.top, title.bottom());
        EXPECT_GE(right.bottom(), h);
        // Bottom edge: 12 to 20 high, reaching the bottom, 5 to 19 inside, side to side.
        EXPECT_TRUE(bottom.height >= 12 && bottom.height <= 20);
        EXPECT_GE(bottom.bottom(), h);
        EXPECT_TRUE(h - bottom.top >= 5 && h - bottom.top <= 19);
        // The bottom edge must overlap both side edges horizontally, so the lower corners are
        // covered.
        EXPECT_LE(bottom.left, left.right());
        EXPECT_GE(bottom.right(), right.left);
        // Title bar: 21 to 34 high, from y 0 or above, 20 to 34 inside, side to side.
        EXPECT_TRUE(title.height >= 21 && title.height <= 34);
        EXPECT_LE(title.top, 0);
        EXPECT_TRUE(title.bottom() >= 20 && title.bottom() <= 34);
        EXPECT_LE(title.left, left.right());
        EXPECT_GE(title.right(), right.left);
        // Close button: at the title bar's right end, within 3 pixels of the window's right side.
        const auto close = window.indexOf(frame.closeButton);
        // Uses windowRect rather than the button's own rect, because the close button may lie on
        // the title bar (see closeButtonParent) and must be measured against the window's width.
        const Rect closeRect = windowRect(window, *close);
        EXPECT_LE(std::abs(closeRect.right() - w), 3);
    }
}

TEST(Catalog, leavesOnlyWebTvWindowsTopRightColumnUncoveredByTheFrame) {
    for (const Frame& frame : frames) {
        const WindowEntry& window = catalogEntry(frame.window);
        SCOPED_TRACE(window.name);
        // A set of pixel pairs, so the four corners, which both loops insert, are counted once.
        std::set<std::pair<std::int32_t, std::int32_t>> rim;
        // Each insert adds two pixels at once, one on the left column and one on the right column.
        for (std::int32_t y = 0; y < window.height; ++y) rim.insert({{0, y}, {window.width - 1, y}});
        for (std::int32_t x = 0; x < window.width; ++x) rim.insert({{x, 0}, {x, window.height - 1}});
        std::size_t uncovered = 0;
        for (const auto& [x, y] : rim) {
            // Some control must lie topmost at every rim pixel. If that control is the browser,
            // the frame leaves the pixel uncovered.
            const auto top = topmostControlAt(window, x, y);
            ASSERT_TRUE(top);
            if (window.controls[*top].kind() == ControlKind::WebBrowser) ++uncovered;
        }
        // WebTvWindow's title bar ends a pixel short and its right edge begins below it.
        EXPECT_EQ(uncovered, frame.window == WindowId::WebTvWindow ? 33u : 0u);
    }
}

TEST(Catalog, describesTheFourFontsFieldByField) {
    struct Row {
        WindowId window;
        std::string_view control;
        std::string_view face;
        std::int32_t height;
        std::int32_t weight;
        std::uint8_t pitchAndFamily;
    };
    const Row rows[] = {
        {WindowId::MainWindow, "透明标签1", "微软雅黑", -12, 400, 0x22},
        {WindowId::MainWindow, "透明标签2", "宋体", -12, 400, 0x02},
        {WindowId::MusicWindow, "标签1", "微软雅黑", -29, 700, 0x22},
        {WindowId::MusicWindow, "标签2", "微软雅黑", -32, 700, 0x22},
    };
    for (const Row& row : rows) {
        const ControlEntry& control = catalogEntry(row.window).control(row.control);
        // Picks the props type by kind, because plain labels and transparent labels keep their
        // font pointer in different structures.
        const FontRecord& font = control.kind() == ControlKind::Label ? *control.as<LabelProps>().font
                                                                      : *control.as<TransparentLabelProps>().font;
        SCOPED_TRACE(row.control);
        EXPECT_EQ(font.face, row.face);
        EXPECT_EQ(font.height, row.height);
        EXPECT_EQ(font.weight, row.weight);
        EXPECT_EQ(font.pitchAndFamily, row.pitchAndFamily);
        // Every field that is not in the table is the same for all four fonts and is checked
        // against one fixed value.
        EXPECT_EQ(font.width, 0);
        EXPECT_EQ(font.escapement, 0);
        EXPECT_EQ(font.orientation, 0);
        EXPECT_FALSE(font.italic || font.underline || font.strikeOut);
        EXPECT_EQ(font.charset, 134);
        EXPECT_EQ(font.outputPrecision, 3);
        EXPECT_EQ(font.clipPrecision, 2);
        EXPECT_EQ(font.quality, 1);
    }
    // Every TransparentLabel but the counter uses the label font itself.
    const FontRecord* labelFont =
        catalogEntry(WindowId::MainWindow).control("透明标签1").as<TransparentLabelProps>().font;
    EXPECT_EQ(countIf([&](const ControlEntry& c) {
                  return c.kind() == ControlKind::TransparentLabel && c.as<TransparentLabelProps>().font == labelFont;
              }),
              18u);
}

TEST(Catalog, holdsEveryTextEncodableInGbkWithTheGivenBytes) {
    // closeHint must encode to exactly these four bytes.
    EXPECT_EQ(toGbk(closeHint), (std::vector<unsigned char>{0xB9, 0xD8, 0xB1, 0xD5}));
    const std::string_view captionRow =
        catalogEntry(WindowId::MainWindow).control("透明标签1").as<TransparentLabelProps>().text;
    // The caption row is checked by its encoded byte length and its count of spaces, not by its
    // full text.
    EXPECT_EQ(toGbk(captionRow).size(), 50u);
    EXPECT_EQ(std::ranges::count(captionRow, ' '), 18);
    // A find result of 0 means the text starts with this phrase, including the exact run of spaces
    // between the two parts.
    EXPECT_EQ(captionRow.find("应用游戏      听听音乐"), 0u);
    EXPECT_EQ(catalogEntry(WindowId::MainWindow).control("透明标签4").as<TransparentLabelProps>().text,
              std::string("客服Q") + VESMIRA_SUPPORT_ACCOUNT);
    // Eleven characters at two bytes each give 22 bytes.
    EXPECT_EQ(toGbk("正在使用软件在线人数：").size(), 22u) << "ten characters and a full-width colon";

    // Gathers every caption, window name, control name and label text, so any new text must also
    // pass the checks below.
    std::vector<std::string_view> texts;
    for (const WindowEntry& window : windowCatalog()) {
        texts.push_back(window.caption);
        texts.push_back(window.name);
        for (const ControlEntry& control : window.controls) {
            texts.push_back(control.name);
            if (control.kind() == ControlKind::TransparentLabel)
                texts.push_back(control.as<TransparentLabelProps>().text);
            if (control.kind() == ControlKind::Label) texts.push_back(control.as<LabelProps>().text);
        }
    }
    for (const std::string_view text : texts) {
        const std::vector<unsigned char> gbk = toGbk(text);
        // An empty result for non-empty text is taken as failure to encode. The round trip below
        // then catches text that encodes to the wrong characters.
        EXPECT_TRUE(text.empty() || !gbk.empty()) << text << " is not GBK text";
        EXPECT_EQ(fromGbk(gbk), text) << "round trip";
    }
    // Full-width parentheses in the two captions: each is two GBK bytes.
    EXPECT_EQ(toGbk(catalogEntry(WindowId::MusicWindow).caption).size(), 7u + 2 + 4 + 2);
}

TEST(Catalog, refersToEveryPictureAndNoPictureIsSmallerThanItsButton) {
    std::set<Picture> used;
    for (const WindowEntry& window : windowCatalog()) {
        for (const ControlEntry& control : window.controls) {
            SCOPED_TRACE(std::string(window.name) + " " + std::string(control.name));
            if (control.kind() == ControlKind::PictureBox) {
                const auto& box = control.as<PictureBoxProps>();
                ASSERT_NE(box.picture, Picture::none);
                used.insert(box.picture);
                const PictureInfo& info = pictureInfo(box.picture);
                // Only MainWindow's background shows its picture at its own size, and it fills the box.
                if (box.mode == PictureMode::ownSize) {
                    EXPECT_EQ(info.width, control.rect.width);
                    EXPECT_EQ(info.height, control.rect.height);
                } else {
                    EXPECT_FALSE(info.width == control.rect.width && info.height == control.rect.height);
                }
            }
            if (control.kind() == ControlKind::ImageButton) {
                const auto& button = control.as<ImageButtonProps>();
                ASSERT_NE(button.normal, Picture::none);
                ASSERT_NE(button.hover, Picture::none);
                EXPECT_EQ(button.disabled, Picture::none);
                for (const Picture picture : {button.normal, button.hover, button.pressed}) {
                    if (picture == Picture::none) continue;
                    used.insert(picture);
                    // Each image a button shows must be at least as wide and as tall as the
                    // button.
                    EXPECT_GE(pictureInfo(picture).width, control.rect.width);
                    EXPECT_GE(pictureInfo(picture).height, control.rect.height);
                }
            }
        }
    }
    // Every picture in the table is used somewhere, because used holds only pictures reached from
    // controls and none is ever inserted.
    EXPECT_EQ(used.size(), pictureTable.size());
    EXPECT_EQ(countIf([](const ControlEntry& c) {
                  return c.kind() == ControlKind::PictureBox && c.as<PictureBoxProps>().mode == PictureMode::ownSize;
              }),
              1u);
    for (std::size_t i = 0; i < pictureTable.size(); ++i) {
        // Table entries must be in enum order, with the i-th entry's enum value being i + 1, and
        // each must have non-empty embedded data.
        EXPECT_EQ(static_cast<std::size_t>(pictureTable[i].picture), i + 1) << pictureTable[i].name;
        EXPECT_FALSE(pictureData(pictureTable[i].picture).empty()) << pictureTable[i].name << " is embedded";
    }
}

TEST(Catalog, keepsTheCounterTimerAtTenSecondsAndTheLabelsNamedInTheLayout) {
    const WindowEntry& main = catalogEntry(WindowId::MainWindow);
    // The interval is in milliseconds, so 10000 is ten seconds.
    EXPECT_EQ(main.control("时钟1").as<TimerProps>().intervalMs, 10000);
    EXPECT_EQ(main.control("透明标签2").as<TransparentLabelProps>().text, "349");
    // Every MainWindow control but the background lies on the background.
    for (const ControlEntry& control : main.controls) {
        // The background 图片框1 is the only MainWindow control that has no parent; every other
        // control names it as its parent.
        EXPECT_EQ(control.parent, control.name == "图片框1" ? "" : "图片框1") << control.name;
    }
    const WindowEntry& music = catalogEntry(WindowId::MusicWindow);
    const auto& fm = music.control("标签2").as<LabelProps>();
    EXPECT_EQ(fm.text, "FM");
    // Both sides are wrapped in arrays so the three channels are compared in one step.
    EXPECT_EQ((std::array{fm.textColour.red, fm.textColour.green, fm.textColour.blue}),
              (std::array<std::uint8_t, 3>{0, 136, 255}));
    EXPECT_FALSE(fm.backgroundColour.isDefault);
    const auto& music1 = music.control("标签1").as<LabelProps>();
    EXPECT_EQ(music1.text, "音乐");
    EXPECT_EQ((std::array{music1.textColour.red, music1.textColour.green, music1.textColour.blue}),
              (std::array<std::uint8_t, 3>{128, 128, 128}));
    // The control listed earlier lies on top, the same rule as for the title label and close
    // button in the frame test.
    EXPECT_LT(music.indexOf("标签2"), music.indexOf("标签1")) << "FM is listed first, so it lies on top";
}

}  // namespace
}  // namespace vesmira
