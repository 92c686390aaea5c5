// The pictures that catalog entries refer to, with the pixel size each one is drawn at.
// The artwork itself lives in assets/; an asset is found by its name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vesmira {

// Each picture the catalog can name. The underlying type is one byte, and the values follow the
// order written here, starting at 0 with none. pictureInfo relies on that order, so a new picture
// goes into the enum and into pictureTable at the same place.
enum class Picture : std::uint8_t {
    // No picture. An ImageButtonProps slot keeps this value when it is left out, as the pressed
    // and disabled slots of closeButtonPictures do. It has no row in pictureTable.
    none,
    // MainWindow
    MainBackgroundPicture,
    AppsButtonPicture,
    AppsButtonHoverPicture,
    // The music and TV hover pictures are one pixel wider than their normal pictures (74 against
    // 73); the apps and weather pairs match.
    MusicButtonPicture,
    MusicButtonHoverPicture,
    TvButtonPicture,
    TvButtonHoverPicture,
    WeatherButtonPicture,
    WeatherButtonHoverPicture,
    // every close button
    CloseButtonPicture,
    CloseButtonHoverPicture,
    // every framed window
    LeftEdgePicture,
    RightEdgePicture,
    BottomEdgePicture,
    TitleBarPicture,
    // AppCollectionWindow's tiles
    TvTilePicture,
    TvTileHoverPicture,
    TvTilePressedPicture,
    QqTilePicture,
    QqTileHoverPicture,
    QqTilePressedPicture,
    RecipesTilePicture,
    RecipesTileHoverPicture,
    RecipesTilePressedPicture,
    FunnyTilePicture,
    FunnyTileHoverPicture,
    FunnyTilePressedPicture,
    OffroadTilePicture,
    OffroadTileHoverPicture,
    OffroadTilePressedPicture,
    ZombieTilePicture,
    ZombieTileHoverPicture,
    ZombieTilePressedPicture,
    // minimize buttons
    MusicMinimizePicture,
    MusicMinimizeHoverPicture,
    TvMinimizePicture,
    TvMinimizeHoverPicture,
    TvMinimizePressedPicture,
};

// One row of pictureTable: which picture it is, the asset it comes from and its size in pixels.
struct PictureInfo {
    Picture picture;
    std::string_view name;  // the asset's file name without ".jpg"
    std::int32_t width;
    std::int32_t height;
};

// One row for each picture except none, in enum order: 9 MainWindow pictures, 2 close, 4 edge, 18
// tile and 5 minimize pictures make the 38. The count in the type must change with the rows. With
// fewer than 38 rows, the trailing rows would be value-initialised (none, an empty name, 0 by 0)
// instead of failing to compile.
inline constexpr std::array<PictureInfo, 38> pictureTable{{
    {Picture::MainBackgroundPicture, "MainBackgroundPicture", 400, 300},
    {Picture::AppsButtonPicture, "AppsButtonPicture", 71, 54},
    {Picture::AppsButtonHoverPicture, "AppsButtonHoverPicture", 71, 54},
    {Picture::MusicButtonPicture, "MusicButtonPicture", 73, 54},
    {Picture::MusicButtonHoverPicture, "MusicButtonHoverPicture", 74, 54},
    {Picture::TvButtonPicture, "TvButtonPicture", 73, 54},
    {Picture::TvButtonHoverPicture, "TvButtonHoverPicture", 74, 54},
    {Picture::WeatherButtonPicture, "WeatherButtonPicture", 71, 54},
    {Picture::WeatherButtonHoverPicture, "WeatherButtonHoverPicture", 71, 54},
    {Picture::CloseButtonPicture, "CloseButtonPicture", 31, 26},
    {Picture::CloseButtonHoverPicture, "CloseButtonHoverPicture", 31, 26},
    {Picture::LeftEdgePicture, "LeftEdgePicture", 10, 300},
    {Picture::RightEdgePicture, "RightEdgePicture", 10, 300},
    {Picture::BottomEdgePicture, "BottomEdgePicture", 400, 10},
    {Picture::TitleBarPicture, "TitleBarPicture", 400, 10},
    {Picture::TvTilePicture, "TvTilePicture", 71, 73},
    {Picture::TvTileHoverPicture, "TvTileHoverPicture", 71, 73},
    {Picture::TvTilePressedPicture, "TvTilePressedPicture", 71, 73},
    {Picture::QqTilePicture, "QqTilePicture", 71, 74},
    {Picture::QqTileHoverPicture, "QqTileHoverPicture", 71, 74},
    {Picture::QqTilePressedPicture, "QqTilePressedPicture", 71, 74},
    {Picture::RecipesTilePicture, "RecipesTilePicture", 76, 74},
    {Picture::RecipesTileHoverPicture, "RecipesTileHoverPicture", 76, 74},
    {Picture::RecipesTilePressedPicture, "RecipesTilePressedPicture", 76, 74},
    {Picture::FunnyTilePicture, "FunnyTilePicture", 75, 79},
    {Picture::FunnyTileHoverPicture, "FunnyTileHoverPicture", 75, 79},
    {Picture::FunnyTilePressedPicture, "FunnyTilePressedPicture", 75, 79},
    {Picture::OffroadTilePicture, "OffroadTilePicture", 74, 79},
    {Picture::OffroadTileHoverPicture, "OffroadTileHoverPicture", 74, 79},
    {Picture::OffroadTilePressedPicture, "OffroadTilePressedPicture", 74, 79},
    {Picture::ZombieTilePicture, "ZombieTilePicture", 72, 76},
    {Picture::ZombieTileHoverPicture, "ZombieTileHoverPicture", 72, 76},
    {Picture::ZombieTilePressedPicture, "ZombieTilePressedPicture", 72, 76},
    {Picture::MusicMinimizePicture, "MusicMinimizePicture", 20, 37},
    {Picture::MusicMinimizeHoverPicture, "MusicMinimizeHoverPicture", 20, 37},
    {Picture::TvMinimizePicture, "TvMinimizePicture", 20, 37},
    {Picture::TvMinimizeHoverPicture, "TvMinimizeHoverPicture", 20, 37},
    {Picture::TvMinimizePressedPicture, "TvMinimizePressedPicture", 20, 37},
}};

// The table lists the pictures in enum order, so a picture's row is its value less one.
constexpr const PictureInfo& pictureInfo(Picture picture) {
    // Example: CloseButtonPicture has value 10, so it reads row 9. Call this only with a picture
    // other than none, because value 0 has no row.
    return pictureTable[static_cast<std::size_t>(picture) - 1];
}

}  // namespace vesmira
