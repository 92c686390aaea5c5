// The program icon and the green arrow cursor: their files' layout and what their pixels show.
#include "tests/assets/AssetReaders.h"

#include "tests/support/GreenArrowHotSpot.h"
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace vesmira::assetcheck {
namespace {

using testsupport::greenArrowHotSpotX;
using testsupport::greenArrowHotSpotY;

struct IconCase {
    const char* name;
    Bytes (*data)();
    std::uint16_t type;
    int size;
    std::uint16_t fieldA;  // planes for an icon, hot spot x for a cursor
    std::uint16_t fieldB;  // bits per pixel for an icon, hot spot y for a cursor
};
const IconCase iconFiles[] = {
    {"ProgramIcon", programIconData, 1, 48, 1, 32},
    {"GreenArrowCursor", greenArrowCursorData, 2, 32, greenArrowHotSpotX, greenArrowHotSpotY},
};

TEST(IconFiles, HoldOne32BitBmpImageWithItsMask) {
    for (const auto& c : iconFiles) {
        SCOPED_TRACE(c.name);
        const Bytes file = c.data();
        const IconFile icon = readIconFile(file);
        ASSERT_EQ(icon.error, "");
        EXPECT_EQ(icon.type, c.type);
        EXPECT_EQ(icon.count, 1u);
        EXPECT_EQ(icon.width, c.size);
        EXPECT_EQ(icon.height, c.size);
        EXPECT_EQ(icon.planesOrHotSpotX, c.fieldA);
        EXPECT_EQ(icon.bitCountOrHotSpotY, c.fieldB);
        EXPECT_EQ(icon.imageOffset, 22u) << "the image follows the one directory entry";
        EXPECT_EQ(icon.imageOffset + icon.imageSize, file.size());
        ASSERT_FALSE(icon.isPng) << "a PNG inside the file is not the BMP image with a mask";
        EXPECT_EQ(icon.headerSize, 40u);
        EXPECT_EQ(icon.bitmapPlanes, 1u);
        EXPECT_EQ(icon.bitsPerPixel, 32u);
        EXPECT_EQ(icon.compression, 0u) << "uncompressed BGRA";
        EXPECT_EQ(icon.pixels.size(), static_cast<std::size_t>(c.size * c.size));
    }
}

TEST(IconFiles, ReaderRejectsAnImageWithoutItsMask) {
    const Bytes original = programIconData();
    const IconFile icon = readIconFile(original);
    ASSERT_EQ(icon.error, "");
    constexpr std::size_t maskBytes = 48 * 8;  // 48 rows of 48 bits, each padded to 8 bytes
    std::vector<std::byte> noMask(original.begin(), original.end() - maskBytes);
    const auto shorter = static_cast<std::uint32_t>(icon.imageSize - maskBytes);
    for (int i = 0; i < 4; ++i) noMask[14 + i] = static_cast<std::byte>(shorter >> 8 * i & 0xFF);
    EXPECT_NE(readIconFile(noMask).error, "");
}

// Where the alpha channel says transparent, the mask must agree, for systems that use the mask.
TEST(IconFiles, MaskAgreesWithAlpha) {
    for (const auto& c : iconFiles) {
        SCOPED_TRACE(c.name);
        const IconFile icon = readIconFile(c.data());
        ASSERT_EQ(icon.error, "");
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const auto a = icon.pixel(x, y).a;
                if (a == 0) {
                    EXPECT_TRUE(icon.masked(x, y)) << x << "," << y;
                } else if (a == 255) {
                    EXPECT_FALSE(icon.masked(x, y)) << x << "," << y;
                }
            }
    }
}

TEST(ProgramIcon, HasTransparentRoundedCornersAndFourColouredQuadrants) {
    const IconFile icon = readIconFile(programIconData());
    ASSERT_EQ(icon.error, "");
    for (auto [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}, {1, 1}, {46, 1}, {1, 46}, {46, 46}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(icon.pixel(x, y).a, 0);
    }
    // The sides' middles are opaque: the corners are rounded, not the whole rim cut away.
    for (auto [x, y] : {std::pair{24, 2}, {2, 24}, {45, 24}, {24, 45}}) EXPECT_EQ(icon.pixel(x, y).a, 255) << x << "," << y;

    struct Quadrant {
        const char* colour;
        int x, y;
        bool (*looks)(const Bgra&);
    };
    const Quadrant quadrants[] = {
        {"blue", 12, 12, [](const Bgra& p) { return p.b > 180 && p.r < 120 && p.b > p.g + 40; }},
        {"red", 36, 12, [](const Bgra& p) { return p.r > 180 && p.g < 110 && p.b < 110; }},
        {"amber", 12, 36, [](const Bgra& p) { return p.r > 200 && p.g > 120 && p.g < 230 && p.b < 90; }},
        {"green", 36, 36, [](const Bgra& p) { return p.g > 130 && p.r < 120 && p.b < 130; }},
    };
    for (const auto& q : quadrants) {
        SCOPED_TRACE(q.colour);
        const Bgra p = icon.pixel(q.x, q.y);
        EXPECT_EQ(p.a, 255);
        EXPECT_TRUE(q.looks(p)) << int(p.r) << "," << int(p.g) << "," << int(p.b);
    }
}

TEST(GreenArrowCursor, HasItsTipAtTheHotSpotAGreenBodyAndASoftShadow) {
    const IconFile cursor = readIconFile(greenArrowCursorData());
    ASSERT_EQ(cursor.error, "");
    // The tip: the hot-spot pixel is drawn (the outline), and nothing lies above or left of it.
    EXPECT_GE(cursor.pixel(greenArrowHotSpotX, greenArrowHotSpotY).a, 160);
    for (int y = 0; y < greenArrowHotSpotY; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(cursor.pixel(x, y).a, 0) << x << "," << y;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < greenArrowHotSpotX - 1; ++x) EXPECT_EQ(cursor.pixel(x, y).a, 0) << x << "," << y;

    const Bgra body = cursor.pixel(11, 12);
    EXPECT_EQ(body.a, 255);
    EXPECT_GT(body.g, 150);
    EXPECT_GT(body.g, body.r + 30);
    EXPECT_GT(body.g, body.b + 30);

    const Bgra outline = cursor.pixel(greenArrowHotSpotX, 14);  // the arrow's left side
    EXPECT_EQ(outline.a, 255);
    EXPECT_LT(outline.r + outline.g + outline.b, 3 * 110);

    // Past the arrow's lower-right edge the shadow is grey and partly transparent.
    int shadowPixels = 0;
    for (int y = 16; y < 32; ++y)
        for (int x = 14; x < 32; ++x) {
            const Bgra p = cursor.pixel(x, y);
            const bool grey = std::abs(p.r - p.g) < 24 && std::abs(p.g - p.b) < 24 && p.r < 140;
            shadowPixels += p.a > 8 && p.a < 200 && grey;
        }
    EXPECT_GE(shadowPixels, 8);
}

}  // namespace
}  // namespace vesmira::assetcheck
