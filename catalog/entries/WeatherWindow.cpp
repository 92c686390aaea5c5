// WeatherWindow: a region of the weather-forecast page. Its title label lies on the window, so
// it reaches below the title bar over the page.
#include "pages/WeatherWindow.h"
#include "catalog/BuildSettings.h"
#include "catalog/EntryBuilders.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::labelFont;
using enum Picture;

constexpr ControlEntry controls[] = {
    transparentLabel("透明标签1", window, {298, 0, 56, 32}, labelFont, "天气预报"),
    imageButton("图形按钮7", "图片框2", {596, -2, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(WeatherWindow::onCloseClicked))),
    pictureBox("图片框4", window, {11, 465, 621, 13}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {628, 25, 15, 456}, standard, RightEdgePicture, stretched),
    pictureBox("图片框2", window, {10, 0, 631, 25}, greenArrow, TitleBarPicture, stretched),
    pictureBox("图片框1", window, {0, 0, 12, 471}, standard, LeftEdgePicture, stretched),
    webBrowser("超文本浏览框1", {-53, -1426, 712, 2840}, greenArrow, VESMIRA_WEATHER_SITE_BASE "/linyi/54938.htm"),
};

constexpr WindowEntry entry{
    .id = WindowId::WeatherWindow,
    .name = "WeatherWindow",
    .width = 640,
    .height = 471,
    .caption = "",
    .icon = Icon::none,
    .background = defaultColour,
    .onOffSetting = true,
    .created = unbound,
    .controls = controls,
};
}  // namespace

const WindowEntry& weatherWindow() { return entry; }

}  // namespace vesmira::entries
