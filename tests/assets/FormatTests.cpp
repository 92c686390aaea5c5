// Every embedded resource: that it is there, in the format and at the size its users expect.
#include "tests/assets/AssetReaders.h"

#include "assets/EmbeddedAssets.h"
#include "catalog/Pictures.h"
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vesmira::assetcheck {
namespace {

std::vector<std::byte> copyOf(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

TEST(EmbeddedFiles, AreExactlyThePicturesSoundsIconAndCursor) {
    std::set<std::string> expected{"sounds/ClickSound.wav", "sounds/CloseSound.wav", "icons/ProgramIcon.ico",
                                   "icons/GreenArrowCursor.cur"};
    for (const auto& info : pictureTable) expected.insert("pictures/" + std::string(info.name) + ".jpg");
    std::set<std::string> embedded;
    for (const auto& file : assets::embeddedFiles()) {
        embedded.insert(std::string(file.name));
        EXPECT_FALSE(file.bytes.empty()) << file.name;
    }
    EXPECT_EQ(embedded, expected);
    EXPECT_EQ(expected.size(), 42u);
}

// One row per picture of the table: a baseline JPEG of the table's size that any decoder reads.
TEST(Pictures, AreBaselineColourJpegsOfTheirTableSize) {
    for (const auto& info : pictureTable) {
        SCOPED_TRACE(std::string(info.name));
        const Bytes file = pictureData(info.picture);
        ASSERT_FALSE(file.empty());
        const JpegHeader header = readJpegHeader(file);
        ASSERT_EQ(header.error, "");
        EXPECT_EQ(header.frameCount, 1);
        EXPECT_EQ(header.frameMarker, 0xC0) << "baseline sequential, Huffman coded";
        EXPECT_EQ(header.precision, 8);
        EXPECT_EQ(header.components, 3);
        EXPECT_EQ(header.width, info.width);
        EXPECT_EQ(header.height, info.height);
        EXPECT_TRUE(header.endsWithEoi);
        // No Exif, XMP or ICC segments (APP1, APP2): the render strips them.
        for (std::uint8_t marker : header.markers) EXPECT_TRUE(marker < 0xE1 || marker > 0xEF) << int(marker);
        const auto image = decodeJpeg(file);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, info.width);
        EXPECT_EQ(image->height, info.height);
    }
}

// The header reader must tell the faults apart, or the table above proves nothing.
TEST(Pictures, HeaderReaderSeesProgressiveDeepResizedAndBrokenFiles) {
    const Bytes original = pictureData(Picture::CloseButtonPicture);
    const JpegHeader good = readJpegHeader(original);
    ASSERT_EQ(good.error, "");
    std::size_t frameAt = 0;
    for (std::size_t i = 2; i + 1 < original.size(); ++i)
        if (original[i] == std::byte{0xFF} && original[i + 1] == std::byte{0xC0}) {
            frameAt = i;
            break;
        }
    ASSERT_NE(frameAt, 0u);

    auto progressive = copyOf(original);
    progressive[frameAt + 1] = std::byte{0xC2};
    EXPECT_EQ(readJpegHeader(progressive).frameMarker, 0xC2);

    auto twelveBit = copyOf(original);
    twelveBit[frameAt + 4] = std::byte{12};
    EXPECT_EQ(readJpegHeader(twelveBit).precision, 12);

    auto wider = copyOf(original);
    wider[frameAt + 8] = std::byte{32};
    EXPECT_EQ(readJpegHeader(wider).width, 32);

    auto cut = copyOf(original);
    cut.resize(frameAt + 6);
    EXPECT_NE(readJpegHeader(cut).error, "");

    auto notJpeg = copyOf(original);
    notJpeg[1] = std::byte{0x00};
    EXPECT_NE(readJpegHeader(notJpeg).error, "");
}

}  // namespace
}  // namespace vesmira::assetcheck
