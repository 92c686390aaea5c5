// WebTvWindow: the web-television application, with a minimize button over the page.
#include "pages/WebTvWindow.h"
#include "catalog/BuildSettings.h"
#include "catalog/EntryBuilders.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::labelFont;
using enum Picture;

// The minimize button is the only one given three pictures, adding a pressed state to normal and
// hover. The left edge starts at x -10, so only 5 of its 15 pixels lie inside. The browser's y of
// -181 hides that much of the page's top.
constexpr ControlEntry controls[] = {
    imageButton("图形按钮1", window, {775, 47, 20, 37}, greenArrow,
                {TvMinimizePicture, TvMinimizeHoverPicture, TvMinimizePressedPicture},
                on(clicked, HANDLER(WebTvWindow::onMinimizeClicked))),
    pictureBox("图片框4", window, {0, 570, 859, 12}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {805, 33, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-10, 8, 15, 566}, standard, LeftEdgePicture, stretched),
    pictureBox("图片框2", window, {0, 0, 808, 34}, standard, TitleBarPicture, stretched),
    transparentLabel("透明标签1", "图片框2", {370, 5, 87, 32}, labelFont, "PPTV网络电视"),
    imageButton("图形按钮7", "图片框2", {776, 1, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(WebTvWindow::onCloseClicked))),
    webBrowser("超文本浏览框1", {-1, -181, 824, 2553}, greenArrow, VESMIRA_APP_PLATFORM_BASE "/app/enter?appid=240841"),
};

// With created unbound, no handler runs when the window is made. MainWindow and
// AppCollectionWindow both open this window modally.
constexpr WindowEntry entry{
    .id = WindowId::WebTvWindow,
    .name = "WebTvWindow",
    .width = 809,
    .height = 575,
    .caption = "Vesmira（TV）",
    .icon = Icon::programIcon,
    .background = defaultColour,
    .onOffSetting = false,
    .created = unbound,
    .controls = controls,
};
}  // namespace

// Returns the static entry, valid for the program's lifetime.
const WindowEntry& webTvWindow() { return entry; }

}  // namespace vesmira::entries
