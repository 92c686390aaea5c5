// The five application page windows that AppCollectionWindow's tiles open, built alike: a framed
// window over one page of the web-application platform.
#include "pages/AppPageWindows.h"
#include "catalog/BuildSettings.h"
#include "catalog/EntryBuilders.h"
#include "catalog/NamedControls.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::labelFont;
using named::qqToolsCloseButton;
using enum Picture;

// Pastes string literals together at compile time, so VESMIRA_APP_PLATFORM_BASE must expand to a
// literal and appid must be one. For example, APP_ADDRESS("129474") becomes the base followed by
// "/app/enter?appid=129474".
#define APP_ADDRESS(appid) VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=" appid

// As on every page, the web browser comes last, so it lies beneath the frame pictures and the
// title. Only this close button takes its name from named::qqToolsCloseButton, so the handler that
// names it and this row cannot drift apart. Its parent is the title bar, so {531, -1} is measured
// from 图片框2. The browser's rect spans x from -127 to 625 and y from -229 to 2283 over a 561 by 477
// window.
constexpr ControlEntry qqToolsControls[] = {
    transparentLabel("透明标签1", "图片框2", {260, 1, 56, 32}, labelFont, "QQ全能"),
    pictureBox("图片框4", window, {-48, 467, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {550, 23, 12, 538}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-2, 11, 12, 539}, standard, LeftEdgePicture, stretched),
    pictureBox("图片框2", window, {0, -2, 637, 26}, standard, TitleBarPicture, stretched),
    imageButton(qqToolsCloseButton.name, "图片框2", {531, -1, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(QqToolsWindow::onCloseClicked))),
    webBrowser("超文本浏览框1", {-127, -229, 752, 2512}, greenArrow, APP_ADDRESS("129474")),
};

// Here the right and left edges follow the title bar and its close button in the list, so they lie
// beneath them. This close button is not a named control.
constexpr ControlEntry funnyPicturesControls[] = {
    transparentLabel("透明标签1", "图片框2", {258, 0, 56, 32}, labelFont, "搞笑图片"),
    pictureBox("图片框4", window, {-41, 548, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框2", window, {8, 0, 637, 28}, standard, TitleBarPicture, stretched),
    imageButton("图形按钮1", "图片框2", {531, -1, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(FunnyPicturesWindow::onCloseClicked))),
    pictureBox("图片框3", window, {555, 0, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {0, 0, 15, 558}, standard, LeftEdgePicture, stretched),
    webBrowser("超文本浏览框1", {-210, -188, 1178, 2028}, greenArrow, APP_ADDRESS("253466")),
};

constexpr ControlEntry recipesControls[] = {
    pictureBox("图片框4", window, {-16, 506, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框2", window, {8, -2, 637, 28}, standard, TitleBarPicture, stretched),
    transparentLabel("透明标签1", "图片框2", {258, 0, 56, 32}, labelFont, "家庭菜谱"),
    imageButton("图形按钮1", "图片框2", {525, 2, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(RecipesWindow::onCloseClicked))),
    pictureBox("图片框3", window, {551, -1, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-4, 0, 15, 558}, standard, LeftEdgePicture, stretched),
    webBrowser("超文本浏览框1", {-126, -190, 847, 2541}, greenArrow, APP_ADDRESS("116510")),
};

// The left edge starts at x -11, so only its right 4 of 15 pixels fall at or after the window's
// left side.
constexpr ControlEntry offroadGameControls[] = {
    pictureBox("图片框4", window, {3, 460, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框2", window, {4, -1, 637, 31}, standard, TitleBarPicture, stretched),
    transparentLabel("透明标签1", "图片框2", {258, 1, 56, 32}, labelFont, "极限越野"),
    imageButton("图形按钮1", "图片框2", {525, 2, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(OffroadGameWindow::onCloseClicked))),
    pictureBox("图片框3", window, {554, 0, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-11, -2, 15, 558}, standard, LeftEdgePicture, stretched),
    webBrowser("超文本浏览框1", {-128, -186, 735, 2400}, greenArrow, APP_ADDRESS("102989")),
};

// The widest page. The title bar runs from -1 to 666 over a window 665 wide, and the close button
// sits at x 633 on it, against 525 or 531 on the other pages.
constexpr ControlEntry zombieGameControls[] = {
    pictureBox("图片框4", window, {-16, 489, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {652, 33, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-3, 8, 15, 558}, standard, LeftEdgePicture, stretched),
    pictureBox("图片框2", window, {-1, 0, 667, 34}, standard, TitleBarPicture, stretched),
    transparentLabel("透明标签1", "图片框2", {311, 3, 65, 32}, labelFont, "战车撞僵尸"),
    imageButton("图形按钮7", "图片框2", {633, 1, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(ZombieGameWindow::onCloseClicked))),
    webBrowser("超文本浏览框1", {-75, -182, 766, 1708}, greenArrow, APP_ADDRESS("210021")),
};

// What the five share: stored at (50, 50), no caption, no icon, the default background.
constexpr WindowEntry appPage(WindowId id, std::string_view name, std::int32_t width, std::int32_t height,
                              bool onOffSetting, std::optional<Binding> created,
                              std::span<const ControlEntry> controls) {
    // Designated initialisers must follow WindowEntry's member order, or the call fails to
    // compile. Members left out keep their defaults.
    return {.id = id,
            .name = name,
            .width = width,
            .height = height,
            .caption = "",
            .icon = Icon::none,
            .background = defaultColour,
            .onOffSetting = onOffSetting,
            .created = created,
            .controls = controls};
}

// The only page with a created binding. on picks the Handler overload, so QqToolsWindow::onCreated
// must be a static or free function that takes no arguments. HANDLER also stores the spelled name
// "QqToolsWindow::onCreated".
constexpr WindowEntry qqTools = appPage(WindowId::QqToolsWindow, "QqToolsWindow", 561, 477, true,
                                        on(created, HANDLER(QqToolsWindow::onCreated)), qqToolsControls);
constexpr WindowEntry funnyPictures =
    appPage(WindowId::FunnyPicturesWindow, "FunnyPicturesWindow", 569, 555, true, unbound, funnyPicturesControls);
// onOffSetting is true for the first two pages and false for the other three.
constexpr WindowEntry recipes =
    appPage(WindowId::RecipesWindow, "RecipesWindow", 563, 517, false, unbound, recipesControls);
constexpr WindowEntry offroadGame =
    appPage(WindowId::OffroadGameWindow, "OffroadGameWindow", 559, 465, false, unbound, offroadGameControls);
constexpr WindowEntry zombieGame =
    appPage(WindowId::ZombieGameWindow, "ZombieGameWindow", 665, 498, false, unbound, zombieGameControls);
}  // namespace

// Each returns a reference to an object with static storage. windowCatalog copies these into its
// array in WindowId order, and each copy's span keeps pointing at the constexpr control arrays
// above.
const WindowEntry& qqToolsWindow() { return qqTools; }
const WindowEntry& funnyPicturesWindow() { return funnyPictures; }
const WindowEntry& recipesWindow() { return recipes; }
const WindowEntry& offroadGameWindow() { return offroadGame; }
const WindowEntry& zombieGameWindow() { return zombieGame; }

}  // namespace vesmira::entries
