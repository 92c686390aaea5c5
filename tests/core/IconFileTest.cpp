// The ICO and CUR reader: the embedded icon and cursor, a directory of several images, and
// broken directories.
#include "tests/core/FileBytes.h"
#include "tests/support/GreenArrowHotSpot.h"
#include "ui/IconFile.h"
#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <optional>

namespace vesmira {
namespace {

// One directory entry as iconFile writes it, 16 bytes in all; width and height take one byte each,
// so a side of 256 goes in as 0.
struct Entry {
    std::uint8_t width, height;
    std::uint16_t fieldX, fieldY;  // a cursor's hot spot; an icon's planes and bit count
    std::uint32_t size, offset;
};

// Lays out a 6-byte header (reserved word, kind, entry count), then 16 bytes per entry, then
// imageBytes filler bytes counting up from 0. Images therefore start at 22 after one entry and at
// 38 after two. Entry offsets and sizes are written as given and are not checked against the
// filler, so the broken cases below can be built with it.
FileBytes iconFile(std::uint16_t kind, const std::vector<Entry>& entries, std::size_t imageBytes) {
    FileBytes file;
    appendLittleEndian(file, 0, 2);
    appendLittleEndian(file, kind, 2);
    appendLittleEndian(file, entries.size(), 2);
    for (const Entry& entry : entries) {
        appendLittleEndian(file, entry.width, 1);
        appendLittleEndian(file, entry.height, 1);
        appendLittleEndian(file, 0, 2);  // colour count, reserved
        appendLittleEndian(file, entry.fieldX, 2);
        appendLittleEndian(file, entry.fieldY, 2);
        appendLittleEndian(file, entry.size, 4);
        appendLittleEndian(file, entry.offset, 4);
    }
    for (std::size_t i = 0; i < imageBytes; ++i) file.push_back(static_cast<std::byte>(i));
    return file;
}

// A cursor of two images after its 38-byte directory: 16x16 and 256x256 (stored as 0).
FileBytes twoImageCursor() { return iconFile(2, {{16, 16, 3, 4, 10, 38}, {0, 0, 128, 100, 20, 48}}, 30); }

TEST(IconFile, readsTheEmbeddedIconAndCursorWithTheCursorsHotSpot) {
    const struct {
        const char* name;
        Bytes file;
        IconFileKind kind;
        int side;
        int hotSpotX, hotSpotY;
    } files[] = {
        {"ProgramIcon", programIconData(), IconFileKind::icon, 48, 0, 0},
        {"GreenArrowCursor", greenArrowCursorData(), IconFileKind::cursor, 32, testsupport::greenArrowHotSpotX,
         testsupport::greenArrowHotSpotY},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::optional<IconFile> read = readIconFile(f.file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->kind, f.kind);
        ASSERT_EQ(read->images.size(), 1u);
        const IconImage& image = read->images.front();
        EXPECT_EQ(image.width, f.side);
        EXPECT_EQ(image.height, f.side);
        EXPECT_EQ(image.hotSpotX, f.hotSpotX);
        EXPECT_EQ(image.hotSpotY, f.hotSpotY);
        // 22 is the 6-byte header plus one 16-byte entry.
        EXPECT_EQ(offsetIn(f.file, image.image), 22u) << "the image follows the one directory entry";
        EXPECT_EQ(offsetIn(f.file, image.image) + image.image.size(), f.file.size());
    }
}

// The cursor file is 6 + 32 + 30 = 68 bytes. The first image covers 38 to 48 and the second 48 to
// 68, and the stored 0 width reads back as 256.
TEST(IconFile, readsEveryEntryOfADirectoryInOrder) {
    const FileBytes file = twoImageCursor();
    const std::optional<IconFile> read = readIconFile(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->images.size(), 2u);
    const struct {
        int side, hotSpotX, hotSpotY;
        std::size_t offset, size;
    } expected[] = {{16, 3, 4, 38, 10}, {256, 128, 100, 48, 20}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const IconImage& image = read->images[i];
        EXPECT_EQ(image.width, expected[i].side);
        EXPECT_EQ(image.height, expected[i].side);
        EXPECT_EQ(image.hotSpotX, expected[i].hotSpotX);
        EXPECT_EQ(image.hotSpotY, expected[i].hotSpotY);
        EXPECT_EQ(offsetIn(file, image.image), expected[i].offset);
        EXPECT_EQ(image.image.size(), expected[i].size);
    }
    // The same directory as an icon: those fields are planes and bit count, not a hot spot.
    const std::optional<IconFile> icon = readIconFile(patched(file, 2, 1, 2));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->kind, IconFileKind::icon);
    // Hot spots read 0 for an icon even though the fields hold 3, 4 and 128, 100.
    EXPECT_EQ(icon->images[0].hotSpotX, 0);
    EXPECT_EQ(icon->images[1].hotSpotY, 0);
}

TEST(IconFile, refusesBrokenDirectoriesAndImagesOutsideTheFile) {
    // A one-entry file with 10 image bytes is 32 bytes long, so offset 22 plus size 11 overruns by
    // one, offset 33 starts past the end, 0xFFFFFFF8 plus 0x10 wraps to 8 in 32 bits, and offset 6
    // lies inside the directory. A count of 5 needs 86 directory bytes in a 68-byte file. With two
    // entries the file is 48 bytes, and the second image, at 44 plus 10, ends at 54.
    const NamedFile cases[] = {
        {"empty", {}},
        {"header cut short", FileBytes(5)},
        {"reserved word set", patched(twoImageCursor(), 0, 1, 1)},
        {"neither icon nor cursor", iconFile(3, {{16, 16, 0, 0, 10, 22}}, 10)},
        {"no images", iconFile(1, {}, 10)},
        {"directory past the end", patched(twoImageCursor(), 4, 5, 2)},
        {"image past the end", iconFile(1, {{16, 16, 1, 32, 11, 22}}, 10)},
        {"image starts past the end", iconFile(1, {{16, 16, 1, 32, 1, 33}}, 10)},
        {"offset and size wrap around", iconFile(1, {{16, 16, 1, 32, 0x10, 0xFFFFFFF8u}}, 10)},
        {"image inside the directory", iconFile(1, {{16, 16, 1, 32, 10, 6}}, 10)},
        {"empty image", iconFile(1, {{16, 16, 1, 32, 0, 22}}, 10)},
        {"second image past the end", iconFile(2, {{16, 16, 0, 0, 10, 38}, {16, 16, 0, 0, 10, 44}}, 10)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(readIconFile(c.file)) << c.name;
    }
}

// The last image ends the file, so every shorter copy loses some of it or of the directory.
TEST(IconFile, refusesEveryTruncatedCopyWithoutReadingPastIt) {
    forEveryPrefix(twoImageCursor(),
                   [](Bytes prefix, std::size_t length) { EXPECT_FALSE(readIconFile(prefix)) << length; });
}

}  // namespace
}  // namespace vesmira
