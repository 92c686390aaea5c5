// MusicWindow: the music-radio page, with the "音乐FM" logo and a minimize button over it.
#include "pages/MusicWindow.h"
#include "catalog/BuildSettings.h"
#include "catalog/EntryBuilders.h"
#include "catalog/NamedControls.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::fmLogoFont;
using fonts::labelFont;
using fonts::musicLogoFont;
using named::musicCloseButton;
using enum Picture;

// Shared by both logo labels as their last colour argument.
constexpr Colour white = rgb(255, 255, 255);

// The 音乐 label spans y 23 to 69, and the minimize button starts at y 69, just below the logo. The
// web browser takes no parent. Its offsets of -96 and -40 shift the page left and up, so the
// window shows a region of it. 透明标签1 sits in the title bar 图片框2, which is listed later.
constexpr ControlEntry controls[] = {
    imageButton("图形按钮1", window, {12, 69, 20, 37}, standard, {MusicMinimizePicture, MusicMinimizeHoverPicture},
                on(clicked, HANDLER(MusicWindow::onMinimizeClicked))),
    transparentLabel("透明标签1", "图片框2", {417, -3, 56, 32}, labelFont, "音乐FM"),
    label("标签2", window, {75, 24, 55, 46}, fmLogoFont, "FM", rgb(0, 136, 255), white),
    label("标签1", window, {12, 23, 120, 46}, musicLogoFont, "音乐", rgb(128, 128, 128), white),
    imageButton(musicCloseButton.name, window, {829, -5, 31, 23}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(MusicWindow::onCloseClicked))),
    pictureBox("图片框4", window, {9, 385, 859, 20}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {847, 7, 12, 411}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {0, 0, 12, 406}, standard, LeftEdgePicture, stretched),
    pictureBox("图片框2", window, {12, -1, 853, 21}, standard, TitleBarPicture, stretched),
    webBrowser("超文本浏览框1", {-96, -40, 984, 1199}, standard, VESMIRA_MUSIC_SITE_BASE "/#"),
};

// The close button takes its name from named::musicCloseButton, so code outside this table can
// address it. MusicWindow::onCreated runs when the window is made.
constexpr WindowEntry entry{
    .id = WindowId::MusicWindow,
    .name = "MusicWindow",
    .width = 857,
    .height = 404,
    .caption = "Vesmira（音乐）",
    .icon = Icon::programIcon,
    .background = defaultColour,
    .onOffSetting = true,
    .created = on(created, HANDLER(MusicWindow::onCreated)),
    .controls = controls,
};
}  // namespace

// Returns the static entry, whose reference lives as long as the program.
const WindowEntry& musicWindow() { return entry; }

}  // namespace vesmira::entries
