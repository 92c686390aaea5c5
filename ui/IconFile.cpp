/*
 * Parses the header and directory of an ICO or CUR file into an IconFile, keeping each image as a
 * view into the file's bytes rather than decoding it. Any bad entry rejects the whole file.
 */
#include "ui/IconFile.h"

namespace vesmira {
namespace {
constexpr std::uint64_t headerSize = 6;  // reserved zero, kind, image count
constexpr std::uint64_t entrySize = 16;

int sideOf(std::uint8_t stored) { return stored == 0 ? 256 : stored; }
}  // namespace

std::optional<IconFile> readIconFile(Bytes file) {
    ByteReader in(file);
    const std::uint16_t reserved = in.word(0);
    const std::uint16_t kind = in.word(2);
    const std::uint16_t count = in.word(4);
    // The reads come first and failed() is consulted only after them. A zero count is rejected so
    // that images is never empty.
    if (in.failed() || reserved != 0 || count == 0) return std::nullopt;
    if (kind != static_cast<std::uint16_t>(IconFileKind::icon) &&
        kind != static_cast<std::uint16_t>(IconFileKind::cursor)) {
        return std::nullopt;
    }

    IconFile icon{static_cast<IconFileKind>(kind), {}};
    // With count 3 the directory ends at 6 + 16 × 3 = 54. The count is at most 65535, so this
    // stays far inside 64 bits.
    const std::uint64_t directoryEnd = headerSize + entrySize * count;
    for (std::uint64_t entry = headerSize; entry < directoryEnd; entry += entrySize) {
        IconImage image;
        image.width = sideOf(in.byte(entry));
        image.height = sideOf(in.byte(entry + 1));
        if (icon.kind == IconFileKind::cursor) {
            image.hotSpotX = in.word(entry + 4);
            image.hotSpotY = in.word(entry + 6);
        }
        const std::uint32_t size = in.dword(entry + 8);
        const std::uint32_t offset = in.dword(entry + 12);
        image.image = in.span(offset, size);
        // An offset below directoryEnd would place the image over the header or directory, so the
        // file is refused.
        if (in.failed() || offset < directoryEnd || size == 0) return std::nullopt;
        icon.images.push_back(image);
    }
    return icon;
}

}  // namespace vesmira
