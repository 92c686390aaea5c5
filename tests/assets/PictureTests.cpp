// What the pictures show where they must agree with each other: the background's lines and
// strip, the launch buttons cut from it, the frame's corners, the close button's ground, and
// the tiles and minimize pictures within the part of them that their buttons show.
#include "tests/assets/AssetReaders.h"

#include "catalog/Pictures.h"
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace vesmira::assetcheck {
namespace {

// JPEG at this quality moves a smooth area by a few levels; an edge nearby by more.
constexpr int smoothTolerance = 6;

// Decodes each picture once and keeps it in a function-local map for the rest of the run; std::map
// keeps returned references valid while more pictures are added. A picture that fails to decode
// records a failure at its first request and is then cached as an empty Image.
const Image& picture(Picture p) {
    static std::map<Picture, Image> decoded;
    auto found = decoded.find(p);
    if (found == decoded.end()) {
        auto image = decodeJpeg(pictureData(p));
        EXPECT_TRUE(image.has_value()) << pictureInfo(p).name;
        found = decoded.emplace(p, image.value_or(Image{})).first;
    }
    return found->second;
}

// r,g,b, for the failure messages.
std::string text(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance) {
    // The worst single channel decides: (210, 220, 230) against (217, 225, 236) is off by 7, 5 and
    // 6, so it passes a tolerance of 8 and fails one of 6.
    const int worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(actual) << " is not within " << tolerance << " of " << text(expected);
}

// The mean colour of a small square, which evens out the JPEG's noise.
Rgb meanAround(const Image& image, int cx, int cy, int radius = 1) {
    // The square is clamped to the image: radius 1 takes 9 pixels in the middle but only 4 at a
    // corner such as (0, 0). The division truncates.
    Rgb sum;
    int n = 0;
    for (int y = std::max(0, cy - radius); y <= std::min(image.height - 1, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x <= std::min(image.width - 1, cx + radius); ++x) {
            const Rgb c = image.at(x, y);
            sum.r += c.r, sum.g += c.g, sum.b += c.b, ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

// White as JPEG gives it back: next to a strong edge a white pixel may lose a dozen levels.
bool isWhite(Rgb c) { return c.r >= 235 && c.g >= 235 && c.b >= 235; }

// ---- MainWindow's background ----

TEST(MainBackground, IsBlueGreyDeepestAtTopLeftAndLighterTowardsBottomRight) {
    // The points span the visible panel, from near its top-left corner to (395, 280), just inside
    // the bottom line at row 285.
    const Image& bg = picture(Picture::MainBackgroundPicture);
    const Rgb topLeft = meanAround(bg, 4, 4), bottomRight = meanAround(bg, 395, 280);
    const Rgb middle = meanAround(bg, 200, 180), bottomLeft = meanAround(bg, 10, 280);
    for (Rgb c : {topLeft, middle, bottomRight, bottomLeft}) {
        // Blue-grey here means blue ahead of red by more than 15 and at least level with green.
        EXPECT_GT(c.b, c.r + 15) << "blue-grey: " << text(c);
        EXPECT_GE(c.b, c.g) << text(c);
    }
    // Dark at the top-left, with luma climbing through the middle to the bottom-right, by more
    // than 80 in all.
    EXPECT_LT(topLeft.luma(), 100);
    EXPECT_GT(bottomRight.luma(), topLeft.luma() + 80);
    EXPECT_GT(middle.luma(), topLeft.luma() + 40);
    EXPECT_GT(bottomRight.luma(), middle.luma());
    // Black label text lies on the bottom row and under the strip: the ground there is light enough.
    EXPECT_GT(meanAround(bg, 60, 272).luma(), 120);
    // (100, 97) lies below the strip, which ends at row 84, and below the shadow rows sampled at
    // 86 and 93.
    EXPECT_GT(meanAround(bg, 100, 97).luma(), 110);
}

// Each rim names three pixels on a line across one edge: the outermost pixel, the light line one
// pixel in, and the panel two pixels further in.
TEST(MainBackground, HasALightInnerLineAndADarkOuterLineAroundThePanel) {
    const Image& bg = picture(Picture::MainBackgroundPicture);
    struct Rim {
        const char* side;
        int outerX, outerY, lightX, lightY, insideX, insideY;
    };
    // The bottom lines sit at rows 285 and 284 because the window shows the picture only down to
    // row 285.
    const Rim rims[] = {
        {"left", 0, 150, 1, 150, 3, 150},         {"right", 399, 150, 398, 150, 396, 150},
        {"top", 200, 0, 200, 1, 200, 3},          {"bottom", 200, 285, 200, 284, 200, 282},
        {"left, low", 0, 250, 1, 250, 3, 250},    {"top, right", 300, 0, 300, 1, 300, 3},
    };
    for (const auto& rim : rims) {
        SCOPED_TRACE(rim.side);
        // Single pixels, not means: a 3x3 mean would blend the one-pixel lines with each other and
        // with the panel.
        const int outer = bg.at(rim.outerX, rim.outerY).luma();
        const int light = bg.at(rim.lightX, rim.lightY).luma();
        const int inside = bg.at(rim.insideX, rim.insideY).luma();
        EXPECT_GT(light, inside + 12) << "the light line stands out from the panel";
        EXPECT_LT(outer, inside - 12) << "the outer line is darker than the panel";
    }
}

// Compares 3x3 means at rows 280, 290 and 297 in three columns, so a step in the gradient between
// the sampled rows shows up as more than 10 levels.
TEST(MainBackground, CarriesTheGradientOnBelowTheWindow) {
    const Image& bg = picture(Picture::MainBackgroundPicture);
    for (int x : {20, 200, 380}) {
        SCOPED_TRACE(x);
        // Rows 286..299 are never seen; they continue the panel, with no line across them.
        EXPECT_TRUE(near(meanAround(bg, x, 290), meanAround(bg, x, 280), 10));
        EXPECT_TRUE(near(meanAround(bg, x, 297), meanAround(bg, x, 290), 10));
    }
}

TEST(MainBackground, HasAWhiteStripWithADarkRightEdgeAndAShadowBelow) {
    const Image& bg = picture(Picture::MainBackgroundPicture);
    // The strip covers x 56..342, y 31..84; its corners are rounded by a few pixels.
    for (auto [x, y] : {std::pair{60, 35}, {59, 58}, {200, 32}, {200, 58}, {338, 40}, {60, 78}, {300, 80}})
        EXPECT_TRUE(isWhite(bg.at(x, y))) << x << "," << y << ": " << text(bg.at(x, y));
    // Points just outside each side of the strip must not be white, and neither may its own corner
    // pixels (56, 31) and (342, 84), because the corners are rounded.
    for (auto [x, y] : {std::pair{53, 58}, {200, 28}, {346, 58}, {200, 90}, {56, 31}, {342, 84}})
        EXPECT_FALSE(isWhite(bg.at(x, y))) << x << "," << y;
    // The right edge is darker than the panel beside it; the shadow darkens the rows below.
    EXPECT_LT(bg.at(342, 58).luma(), bg.at(346, 58).luma() - 15);
    // Row 86 lies two rows under the strip, in its shadow, and must be at least 12 levels darker
    // than row 93.
    EXPECT_LT(bg.at(200, 86).luma(), bg.at(200, 93).luma() - 12);
}

// ---- the launch buttons ----

struct LaunchButton {
    // A button's resting and hover pictures, and x, the background column where the button's left
    // edge sits.
    Picture normal, hover;
    int x;
};
const LaunchButton launchButtons[] = {
    {Picture::AppsButtonPicture, Picture::AppsButtonHoverPicture, 56},
    {Picture::MusicButtonPicture, Picture::MusicButtonHoverPicture, 126},
    {Picture::TvButtonPicture, Picture::TvButtonHoverPicture, 199},
    {Picture::WeatherButtonPicture, Picture::WeatherButtonHoverPicture, 273},
};
// The buttons share the strip's rows, since 31 + 54 - 1 = 84 is the strip's last row, and the
// first button starts at the strip's left edge, 56.
constexpr int buttonTop = 31, buttonWidth = 71, buttonHeight = 54;

// The icons keep to the middle of the button: x 11..60, y 7..49.
bool inIconArea(int x, int y) { return x >= 11 && x <= 60 && y >= 7 && y <= 49; }

// Outside the icon area, each resting picture must match the background under its button: picture
// (x, y) against background (button.x + x, 31 + y). The columns past 71 in the wider pictures are
// compared as well.
TEST(LaunchButtons, RestingPicturesMatchTheBackgroundUnderTheirButtons) {
    const Image& bg = picture(Picture::MainBackgroundPicture);
    for (const auto& button : launchButtons) {
        SCOPED_TRACE(std::string(pictureInfo(button.normal).name));
        const Image& normal = picture(button.normal);
        int worst = 0, mismatched = 0, compared = 0;
        for (int y = 0; y < normal.height; ++y)
            for (int x = 0; x < normal.width; ++x) {
                if (inIconArea(x, y)) continue;
                const Rgb a = normal.at(x, y), b = bg.at(button.x + x, buttonTop + y);
                // The difference is taken from the worst channel, as in near.
                const int diff = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, diff);
                mismatched += diff > 10;
                ++compared;
            }
        // The two are encoded in different 8x8 blocks, so edges ring differently; a picture cut
        // one pixel off would put the strip's edges 100 levels out along a whole side.
        EXPECT_LE(worst, 22);
        // Multiplying instead of dividing keeps the 1 % test in integers: 30 mismatches in 3000
        // pixels pass, 40 fail.
        EXPECT_LE(mismatched * 100, compared) << "more than 1 % of the pixels off by over 10";
    }
}

// Counts the pixels in the icon area whose luma is below 225, well under the strip's white.
TEST(LaunchButtons, RestingPicturesShowTheirIconOnTheStrip) {
    for (const auto& button : launchButtons) {
        SCOPED_TRACE(std::string(pictureInfo(button.normal).name));
        const Image& normal = picture(button.normal);
        int drawn = 0;
        for (int y = 0; y < buttonHeight; ++y)
            for (int x = 0; x < buttonWidth; ++x) drawn += inIconArea(x, y) && normal.at(x, y).luma() < 225;
        // Dark blue lines, or for the heart white lines that only their grey shadow shows.
        EXPECT_GE(drawn, button.normal == Picture::MusicButtonPicture ? 60 : 200);
    }
}

// Six points near the edges and at the middle of the top and bottom, all outside the icon, must be
// clearly blue, which shows that the tile fills the button.
TEST(LaunchButtons, HoverPicturesFillTheButtonWithABlueTileBehindTheIcon) {
    for (const auto& button : launchButtons) {
        SCOPED_TRACE(std::string(pictureInfo(button.hover).name));
        const Image& hover = picture(button.hover);
        const Image& normal = picture(button.normal);
        for (auto [x, y] : {std::pair{4, 4}, {66, 4}, {4, 49}, {66, 49}, {35, 3}, {35, 51}}) {
            const Rgb c = hover.at(x, y);
            EXPECT_GT(c.b, c.r + 60) << x << "," << y << ": " << text(c);
            EXPECT_GT(c.b, 150) << x << "," << y;
        }
        // The same icon: where the resting picture has its lines, the hover picture has white ones.
        int lines = 0, whiteOnTile = 0;
        for (int y = 7; y <= 49; ++y)
            for (int x = 11; x <= 60; ++x) {
                // A line pixel is dark in the resting picture. The music icon's white lines are
                // found in the hover picture instead, where they are bright.
                const bool line = normal.at(x, y).luma() < 170 || (button.normal == Picture::MusicButtonPicture &&
                                                                   hover.at(x, y).luma() > 235);
                if (!line) continue;
                ++lines;
                whiteOnTile += hover.at(x, y).luma() > 200;
            }
        // More than 40 line pixels are needed, so the ratio below is never taken over a handful.
        EXPECT_GT(lines, 40);
        // More than 60 % of the line pixels must be bright on the tile, compared in integers: 100
        // lines need 61 or more.
        EXPECT_GT(whiteOnTile * 10, lines * 6);
    }
}

// Music's and television's pictures are wider than their 71-pixel buttons; the extra columns
// are cut, so they hold only the strip.
TEST(LaunchButtons, ColumnsBeyondTheButtonHoldOnlyTheStrip) {
    // Each column from 71 to the picture's right edge is checked in rows 6 to 47 only, against the
    // background at the same place; the top and bottom six rows are left out.
    const Image& bg = picture(Picture::MainBackgroundPicture);
    for (const auto& button : launchButtons)
        for (Picture p : {button.normal, button.hover}) {
            const Image& image = picture(p);
            SCOPED_TRACE(std::string(pictureInfo(p).name));
            for (int x = buttonWidth; x < image.width; ++x)
                for (int y = 6; y < buttonHeight - 6; ++y)
                    EXPECT_TRUE(near(image.at(x, y), bg.at(button.x + x, buttonTop + y), 14)) << x << "," << y;
        }
}

// ---- the close button ----

TEST(CloseButton, GroundMatchesMainWindowsCornerAndTheTitleBarsRightEnd) {
    // Checks fixed colours at the ground's two far corners, then six points against MainWindow's
    // background at the button's place, then the bottom-right against the title bar's right end.
    const Image& normal = picture(Picture::CloseButtonPicture);
    const Image& bg = picture(Picture::MainBackgroundPicture);
    const Image& title = picture(Picture::TitleBarPicture);
    const Rgb topLeft = meanAround(normal, 1, 1), bottomRight = meanAround(normal, 29, 24);
    EXPECT_TRUE(near(topLeft, {217, 225, 236}, 8));
    EXPECT_TRUE(near(bottomRight, {202, 212, 224}, 8));
    // MainWindow's close button lies at (366, 2).
    for (auto [x, y] : {std::pair{1, 1}, {29, 1}, {1, 24}, {29, 24}, {4, 12}, {27, 12}})
        EXPECT_TRUE(near(meanAround(normal, x, y), meanAround(bg, 366 + x, 2 + y), smoothTolerance)) << x << "," << y;
    // (397, 5) with radius 2 averages a 5x5 square of the title bar near its right end.
    EXPECT_TRUE(near(bottomRight, meanAround(title, 397, 5, 2), 8));
}

TEST(CloseButton, ShowsADarkXInTheSmallestButtonsMiddleAndBarelyChangesOnHover) {
    const Image& normal = picture(Picture::CloseButtonPicture);
    const Image& hover = picture(Picture::CloseButtonHoverPicture);
    // The x, about 15 pixels square, centred in the top-left 30x23 that every close button shows.
    int left = 99, right = -1, top = 99, bottom = -1;
    // Finds the bounding box of the pixels darker than luma 140 in the top-left 31x26. The
    // starting values 99 and -1 let the first dark pixel set all four sides, and a picture with no
    // dark pixel gives a width of -99, which fails.
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 31; ++x)
            if (normal.at(x, y).luma() < 140) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_NEAR(right - left + 1, 15, 3);
    EXPECT_NEAR(bottom - top + 1, 15, 3);
    // The box's centre: a box from column 7 to 21 gives 14, which is within 1.5 of 14.5.
    EXPECT_NEAR((left + right) / 2.0, 14.5, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, 11, 1.5);
    EXPECT_LT(normal.at(15, 11).luma(), 110) << "the strokes cross in the middle";

    // Mean and worst absolute luma difference between the resting and hover pictures over the same
    // 31x26 area, 806 pixels in all.
    long total = 0;
    int worst = 0;
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 31; ++x) {
            const int d = std::abs(normal.at(x, y).luma() - hover.at(x, y).luma());
            total += d, worst = std::max(worst, d);
        }
    const double mean = static_cast<double>(total) / (31 * 26);
    EXPECT_GE(mean, 1.5) << "the pictures differ";
    EXPECT_LE(mean, 12) << "by a few colour levels only";
    EXPECT_LE(worst, 40);
}

// ---- the frame ----

TEST(FramePictures, AreGradientsUniformAcrossTheirShortSide) {
    // Each frame picture may vary only along its long side: at every seventh position along it,
    // each pixel across must be within 4 of the first one.
    for (Picture p : {Picture::TitleBarPicture, Picture::BottomEdgePicture, Picture::LeftEdgePicture, Picture::RightEdgePicture}) {
        SCOPED_TRACE(std::string(pictureInfo(p).name));
        const Image& image = picture(p);
        // The orientation comes from the shape: the title bar and bottom edge are sampled as wider
        // than tall, and the side edges as taller than wide.
        const bool horizontal = image.width > image.height;
        const int length = horizontal ? image.width : image.height, across = horizontal ? image.height : image.width;
        for (int along = 0; along < length; along += 7) {
            const Rgb first = horizontal ? image.at(along, 0) : image.at(0, along);
            for (int a = 1; a < across; ++a)
                EXPECT_TRUE(near(horizontal ? image.at(along, a) : image.at(a, along), first, 4)) << along << "/" << a;
        }
    }
}

TEST(FramePictures, MeetInTheSameColourAtEveryCorner) {
    const Image& title = picture(Picture::TitleBarPicture);
    const Image& bottom = picture(Picture::BottomEdgePicture);
    const Image& left = picture(Picture::LeftEdgePicture);
    const Image& right = picture(Picture::RightEdgePicture);
    struct Corner {
        const char* where;
        Rgb a, b, expected;
    };
    // Each corner compares 3x3 means at the ends where two pictures meet: the title bar and bottom
    // edge at x 1 and 398, the side edges at y 1 and 298.
    const Corner corners[] = {
        {"title bar left, left edge top", meanAround(title, 1, 5), meanAround(left, 5, 1), {105, 155, 200}},
        {"title bar right, right edge top", meanAround(title, 398, 5), meanAround(right, 5, 1), {201, 211, 225}},
        {"left edge bottom, bottom edge left", meanAround(left, 5, 298), meanAround(bottom, 1, 5), {142, 161, 183}},
        {"right edge bottom, bottom edge right", meanAround(right, 5, 298), meanAround(bottom, 398, 5), {181, 196, 215}},
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(c.where);
        // The two pictures must agree within 4, and the first of them must lie within 6 of the
        // corner's colour.
        EXPECT_TRUE(near(c.a, c.b, 4));
        EXPECT_TRUE(near(c.a, c.expected, 6));
    }
}

TEST(FramePictures, SideEdgesAreDarkestAboutTwoThirdsDown) {
    struct Edge {
        Picture picture;
        Rgb darkest;
    };
    for (const Edge edge : {Edge{Picture::LeftEdgePicture, {120, 140, 164}}, Edge{Picture::RightEdgePicture, {169, 187, 207}}}) {
        SCOPED_TRACE(std::string(pictureInfo(edge.picture).name));
        const Image& image = picture(edge.picture);
        // Scans column 5 for the lowest luma; the strict comparison keeps the first row of a tie.
        int darkestRow = 0;
        for (int y = 0; y < image.height; ++y)
            if (image.at(5, y).luma() < image.at(5, darkestRow).luma()) darkestRow = y;
        // Row 200 on an edge sampled down to row 298 is about two thirds of the way down.
        EXPECT_NEAR(darkestRow, 200, 25);
        EXPECT_TRUE(near(meanAround(image, 5, darkestRow), edge.darkest, 6));
    }
}

// ---- AppCollectionWindow's tiles ----

struct TileButton {
    // buttonWidth and buttonHeight are the button's size, and the button cuts the picture at its
    // right and bottom.
    const char* name;
    Picture normal, hover, pressed;
    int buttonWidth, buttonHeight;
};
const TileButton tiles[] = {
    {"television", Picture::TvTilePicture, Picture::TvTileHoverPicture, Picture::TvTilePressedPicture, 71, 73},
    {"names", Picture::QqTilePicture, Picture::QqTileHoverPicture, Picture::QqTilePressedPicture, 71, 73},
    {"recipes", Picture::RecipesTilePicture, Picture::RecipesTileHoverPicture, Picture::RecipesTilePressedPicture, 71, 73},
    {"funny", Picture::FunnyTilePicture, Picture::FunnyTileHoverPicture, Picture::FunnyTilePressedPicture, 71, 77},
    {"off-road", Picture::OffroadTilePicture, Picture::OffroadTileHoverPicture, Picture::OffroadTilePressedPicture, 71, 73},
    {"zombie", Picture::ZombieTilePicture, Picture::ZombieTileHoverPicture, Picture::ZombieTilePressedPicture, 71, 73},
};

struct Box {
    // Sentinels: every real pixel lies left of 1 << 20 and right of -1, so the first non-white
    // pixel sets all four sides. An all-white picture leaves a negative width.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
// The bounding box of every pixel that isWhite rejects, which marks the tile's extent on its white
// margin.
Box tileBox(const Image& image) {
    Box box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!isWhite(image.at(x, y))) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST(Tiles, SitWholeInsideTheButtonOnAWhiteMarginThatMergesWithTheWindow) {
    for (const auto& tile : tiles)
        for (Picture p : {tile.normal, tile.hover, tile.pressed}) {
            SCOPED_TRACE(std::string(pictureInfo(p).name));
            const Image& image = picture(p);
            const Box box = tileBox(image);
            // The tile must be 62 to 69 pixels each way.
            EXPECT_GE(box.width(), 62);
            EXPECT_LE(box.width(), 69);
            EXPECT_GE(box.height(), 62);
            EXPECT_LE(box.height(), 69);
            // At least one white row at the top and one white column at the left.
            EXPECT_GE(box.left, 1);
            EXPECT_GE(box.top, 1);
            // The button cuts the picture at its right and bottom edges: the tile ends before them.
            EXPECT_LT(box.right, tile.buttonWidth - 1);
            // For a 73-pixel button the tile may reach row 71; for the 77-pixel one, row 75.
            EXPECT_LT(box.bottom, tile.buttonHeight - 1);
            for (auto [x, y] : {std::pair{0, 0}, {image.width - 1, 0}, {0, image.height - 1}, {image.width - 1, image.height - 1}})
                EXPECT_TRUE(isWhite(image.at(x, y))) << "margin at " << x << "," << y;
            // Rounded corners: the box's corner pixels show the white margin.
            EXPECT_TRUE(isWhite(image.at(box.left, box.top)));
            EXPECT_TRUE(isWhite(image.at(box.right, box.bottom)));
        }
}

// The mean colour over the tile's bounding box, with its white corners included.
Rgb meanOfTile(const Image& image) {
    const Box box = tileBox(image);
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
            const Rgb c = image.at(x, y);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

TEST(Tiles, HoverIsOneOrTwoPixelsLargerAndPressedIsThatTileTintedYellowGreen) {
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.name);
        const Box normal = tileBox(picture(tile.normal)), hover = tileBox(picture(tile.hover)),
                  pressed = tileBox(picture(tile.pressed));
        EXPECT_GE(hover.width() - normal.width(), 1);
        EXPECT_LE(hover.width() - normal.width(), 2);
        EXPECT_GE(hover.height() - normal.height(), 1);
        EXPECT_LE(hover.height() - normal.height(), 2);
        EXPECT_NEAR(pressed.width(), hover.width(), 1);
        EXPECT_NEAR(pressed.height(), hover.height(), 1);
        // Towards yellow-green: green gains, and gains on blue.
        const Rgb h = meanOfTile(picture(tile.hover)), p = meanOfTile(picture(tile.pressed));
        // Green minus blue must grow by more than 10 from hover to pressed: going from (120, 150,
        // 140) to (125, 165, 140) raises it from 10 to 25, which passes, and green gains 15.
        EXPECT_GT(p.g - p.b, h.g - h.b + 10) << text(h) << " -> " << text(p);
        EXPECT_GE(p.g, h.g + 5) << text(h) << " -> " << text(p);
    }
}

// Each tile's main colour, as its subject says, in its middle band.
TEST(Tiles, HaveTheirColours) {
    struct Colour {
        Picture picture;
        int x, y;  // a point of the ground or the subject, in the resting picture
        bool (*looks)(Rgb);
        const char* what;
    };
    const Colour colours[] = {
        {Picture::TvTilePicture, 8, 60, [](Rgb c) { return c.b > 170 && c.b > c.r + 80; }, "blue ground"},
        {Picture::TvTilePicture, 21, 50, [](Rgb c) { return isWhite(c); }, "the white P's stem"},
        {Picture::TvTilePicture, 37, 28, [](Rgb c) { return c.r > 200 && c.g > 90 && c.b < 90; }, "the orange ball"},
        {Picture::QqTilePicture, 8, 8, [](Rgb c) { return c.g > c.r + 40 && c.g < 130; }, "dark green band"},
        {Picture::QqTilePicture, 8, 40, [](Rgb c) { return c.g > 140 && c.g > c.r + 50; }, "green ground"},
        {Picture::RecipesTilePicture, 60, 60, [](Rgb c) { return c.r > 160 && c.g < 80 && c.b < 80; }, "red ground"},
        {Picture::FunnyTilePicture, 8, 60, [](Rgb c) { return c.g > c.r + 40 && c.g > c.b + 60; }, "green ground"},
        {Picture::FunnyTilePicture, 43, 18, [](Rgb c) { return c.r > 220 && c.g > 180 && c.b < 140; }, "yellow face"},
        {Picture::ZombieTilePicture, 10, 10, [](Rgb c) { return c.r > 220 && c.g > 120 && c.b < 130; }, "orange sky"},
        {Picture::OffroadTilePicture, 10, 10, [](Rgb c) { return c.b > 200 && c.b > c.r + 50; }, "blue sky"},
    };
    for (const auto& c : colours) {
        SCOPED_TRACE(std::string(pictureInfo(c.picture).name) + ": " + c.what);
        // Each entry takes the 3x3 mean at one point of the resting picture and tests it with its
        // own predicate.
        const Rgb seen = meanAround(picture(c.picture), c.x, c.y);
        EXPECT_TRUE(c.looks(seen)) << text(seen);
    }
}

// ---- the minimize buttons ----

TEST(MinimizePictures, ShowTheirStrokesOnTheirGround) {
    struct Case {
        Picture picture;
        Rgb ground;
        bool (*stroke)(Rgb);
        const char* what;
    };
    const Case cases[] = {
        {Picture::MusicMinimizePicture, {255, 255, 255}, [](Rgb c) { return c.luma() < 150 && std::abs(c.r - c.b) < 16; }, "mid-grey"},
        {Picture::MusicMinimizeHoverPicture, {255, 255, 255}, [](Rgb c) { return c.r > 170 && c.g < 90 && c.b < 90; }, "red"},
        {Picture::TvMinimizePicture, {42, 41, 41}, [](Rgb c) { return c.luma() > 180 && std::abs(c.r - c.b) < 16; }, "light grey"},
        {Picture::TvMinimizeHoverPicture, {42, 41, 41}, [](Rgb c) { return c.luma() > 110 && c.luma() < 180 && std::abs(c.r - c.b) < 16; }, "mid-grey"},
        {Picture::TvMinimizePressedPicture, {42, 41, 41}, [](Rgb c) { return c.b > 200 && c.b > c.r + 40; }, "light blue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(pictureInfo(c.picture).name) + ": " + c.what);
        const Image& image = picture(c.picture);
        // The ground is sampled at (1, 1) and at (18, 35), right of the stroke area on its bottom
        // row, each as a 3x3 mean within 5 of the expected colour.
        EXPECT_TRUE(near(meanAround(image, 1, 1, 1), c.ground, 5));
        EXPECT_TRUE(near(meanAround(image, 18, 35, 1), c.ground, 5));
        // One stroke pixel or more in each third: three characters stacked top to bottom.
        for (int third = 0; third < 3; ++third) {
            int strokes = 0;
            // Rows third * 12 + 1 to third * 12 + 11, that is 1..11, 13..23 and 25..35, in columns
            // 3 to 16, so one row between the bands is not counted.
            for (int y = third * 12 + 1; y < third * 12 + 12; ++y)
                for (int x = 3; x < 17; ++x) strokes += c.stroke(image.at(x, y));
            // At least 4 stroke pixels in each band, so one stray pixel cannot pass for a
            // character.
            EXPECT_GE(strokes, 4) << "character " << third + 1;
        }
    }
}

}  // namespace
}  // namespace vesmira::assetcheck
