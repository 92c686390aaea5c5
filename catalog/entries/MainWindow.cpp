// MainWindow: the launcher panel. Its background holds every other control.
#include "launcher/MainWindow.h"
#include "catalog/BuildSettings.h"
#include "catalog/EntryBuilders.h"
#include "catalog/NamedControls.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::counterFont;
using fonts::labelFont;
using named::mainCloseButton;
using named::onlineCounterLabel;
using enum Picture;

// The caption row names the four launch buttons; six blanks part each pair of words.
constexpr std::string_view captionRow = "应用游戏      听听音乐      网络电视      天气预报";
// Adjacent string literals join at compile time, so VESMIRA_SUPPORT_ACCOUNT must expand to a
// string literal, and the line never changes at run time.
constexpr std::string_view supportLine = "客服Q" VESMIRA_SUPPORT_ACCOUNT;

// The timer's 10000 ms interval makes onCounterTick replace the label's initial "349" every ten
// seconds. The launch buttons span y 31 to 85, and the caption row starts at y 85, directly under
// them. Its four words run left to right over the buttons at x 56, 126, 199 and 273. The counter
// label and close button take their names from named, so the handlers reach these same controls.
constexpr ControlEntry controls[] = {
    transparentLabel("透明标签4", "图片框1", {287, 256, 120, 32}, labelFont, supportLine),
    transparentLabel("透明标签3", "图片框1", {6, 256, 144, 32}, labelFont, "正在使用软件在线人数："),
    transparentLabel(onlineCounterLabel.name, "图片框1", {137, 264, 59, 16}, counterFont, "349"),
    timer("时钟1", "图片框1", {289, 219, 32, 32}, 10000, on(tick, HANDLER(MainWindow::onCounterTick))),
    pictureBox("图片框1", window, {0, 0, 400, 300}, greenArrow, MainBackgroundPicture, ownSize,
               on(leftButtonDown, HANDLER(MainWindow::onBackgroundMouseDown))),
    transparentLabel("透明标签1", "图片框1", {67, 85, 282, 24}, labelFont, captionRow),
    imageButton(mainCloseButton.name, "图片框1", {366, 2, 31, 26}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(MainWindow::onCloseClicked))),
    imageButton("图形按钮4", "图片框1", {273, 31, 71, 54}, greenArrow,
                {WeatherButtonPicture, WeatherButtonHoverPicture}, on(clicked, HANDLER(MainWindow::onWeatherClicked))),
    imageButton("图形按钮3", "图片框1", {199, 31, 71, 54}, greenArrow, {TvButtonPicture, TvButtonHoverPicture},
                on(clicked, HANDLER(MainWindow::onTvClicked))),
    imageButton("图形按钮2", "图片框1", {126, 31, 71, 54}, greenArrow, {MusicButtonPicture, MusicButtonHoverPicture},
                on(clicked, HANDLER(MainWindow::onMusicClicked))),
    imageButton("图形按钮1", "图片框1", {56, 31, 71, 54}, greenArrow, {AppsButtonPicture, AppsButtonHoverPicture},
                on(clicked, HANDLER(MainWindow::onAppsClicked))),
};

// Binding created to MainWindow::onCreated attaches the close button's hover hint when the window
// is made.
constexpr WindowEntry entry{
    .id = WindowId::MainWindow,
    .name = "MainWindow",
    .width = 400,
    .height = 286,
    .caption = "Vesmira",
    .icon = Icon::programIcon,
    .background = defaultColour,
    .onOffSetting = true,
    .created = on(created, HANDLER(MainWindow::onCreated)),
    .controls = controls,
};
}  // namespace

// The entry has static storage in the unnamed namespace, so the returned reference stays valid for
// the whole program.
const WindowEntry& mainWindow() { return entry; }

}  // namespace vesmira::entries
