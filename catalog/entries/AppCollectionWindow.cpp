// AppCollectionWindow: the white panel of six launch tiles, each captioned below.
#include "launcher/AppCollectionWindow.h"
#include "catalog/EntryBuilders.h"
#include "catalog/entries/Entries.h"

namespace vesmira::entries {
namespace {
using namespace entry;
using fonts::labelFont;
using enum Picture;

// Stacking order, first on top. The close button comes before the title bar 图片框2 that it overlaps.
// Each caption comes before the tile whose bottom it overlaps: 透明标签3 starts at top 90, while 图形按钮1
// ends at 25 + 73 = 98. The title caption 透明标签2 is measured from 图片框2, not from the window. Each
// tile gives three pictures and leaves the disabled one as none.
constexpr ControlEntry controls[] = {
    imageButton("图形按钮8", window, {251, -3, 30, 23}, greenArrow, closeButtonPictures,
                on(clicked, HANDLER(AppCollectionWindow::onCloseClicked))),
    transparentLabel("透明标签8", window, {199, 180, 65, 32}, labelFont, "搞笑图片"),
    transparentLabel("透明标签7", window, {109, 180, 65, 32}, labelFont, "战车撞僵尸"),
    transparentLabel("透明标签6", window, {26, 180, 65, 32}, labelFont, "极限越野"),
    transparentLabel("透明标签5", window, {198, 91, 65, 32}, labelFont, "家庭菜谱"),
    transparentLabel("透明标签4", window, {113, 90, 65, 32}, labelFont, "QQ网名"),
    transparentLabel("透明标签3", window, {25, 90, 65, 32}, labelFont, "网络电视"),
    transparentLabel("透明标签2", "图片框2", {120, -3, 65, 32}, labelFont, "应用大全"),
    pictureBox("图片框4", window, {11, 207, 262, 17}, standard, BottomEdgePicture, stretched),
    pictureBox("图片框3", window, {269, 8, 14, 555}, standard, RightEdgePicture, stretched),
    pictureBox("图片框1", window, {-4, 8, 15, 214}, standard, LeftEdgePicture, stretched),
    pictureBox("图片框2", window, {-1, -1, 282, 24}, standard, TitleBarPicture, stretched),
    imageButton("图形按钮6", window, {102, 114, 71, 73}, greenArrow,
                {ZombieTilePicture, ZombieTileHoverPicture, ZombieTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onZombieClicked))),
    imageButton("图形按钮5", window, {13, 112, 71, 73}, greenArrow,
                {OffroadTilePicture, OffroadTileHoverPicture, OffroadTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onOffroadClicked))),
    imageButton("图形按钮4", window, {187, 113, 71, 77}, greenArrow,
                {FunnyTilePicture, FunnyTileHoverPicture, FunnyTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onFunnyClicked))),
    imageButton("图形按钮3", window, {185, 25, 71, 73}, greenArrow,
                {RecipesTilePicture, RecipesTileHoverPicture, RecipesTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onRecipesClicked))),
    imageButton("图形按钮2", window, {101, 26, 71, 73}, greenArrow,
                {QqTilePicture, QqTileHoverPicture, QqTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onQqClicked))),
    imageButton("图形按钮1", window, {16, 25, 71, 73}, greenArrow,
                {TvTilePicture, TvTileHoverPicture, TvTilePressedPicture},
                on(clicked, HANDLER(AppCollectionWindow::onTvClicked))),
};

// Left and top keep the WindowEntry defaults. The right edge picture's rect runs from 8 to 8 + 555
// = 563, well past this height of 219. There is no created binding.
constexpr WindowEntry entry{
    .id = WindowId::AppCollectionWindow,
    .name = "AppCollectionWindow",
    .width = 280,
    .height = 219,
    .caption = "",
    .icon = Icon::none,
    .background = rgb(255, 255, 255),
    .onOffSetting = true,
    .created = unbound,
    .controls = controls,
};
}  // namespace

// Returns the namespace-scope constexpr object, which has static storage, so windowCatalog's copy
// and its span over controls stay valid.
const WindowEntry& appCollectionWindow() { return entry; }

}  // namespace vesmira::entries
