// The directory of an ICO or CUR file: each image's size, a cursor's hot spot, and where the
// image's own bytes lie (a BMP without its file header, or a PNG). Decoding those bytes is left
// to the platform; the reader never reads past the file, whatever its offsets and sizes say.
#pragma once

#include "ui/ByteReader.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vesmira {

enum class IconFileKind : std::uint16_t { icon = 1, cursor = 2 };

struct IconImage {
    int width = 0;  // 1 to 256: the directory stores 256 as 0
    int height = 0;
    // A cursor's hot spot; zero in an icon, whose directory keeps colour planes and bit count there.
    std::uint16_t hotSpotX = 0;
    std::uint16_t hotSpotY = 0;
    Bytes image;
};

struct IconFile {
    IconFileKind kind = IconFileKind::icon;
    std::vector<IconImage> images;  // in directory order; never empty
};

// Nothing where the header is not an icon's or a cursor's, the directory is empty or runs past
// the file, or an image lies in the directory or past the file's end.
std::optional<IconFile> readIconFile(Bytes file);

}  // namespace vesmira
