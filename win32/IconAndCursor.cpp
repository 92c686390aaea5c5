#include "win32/IconAndCursor.h"

#include "ui/Resources.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace vesmira::win32 {
namespace {

std::uint16_t word(Bytes data, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(data[at]) | std::to_integer<unsigned>(data[at + 1])
                                                                                << 8);
}
std::uint32_t dword(Bytes data, std::size_t at) { return word(data, at) | std::uint32_t{word(data, at + 2)} << 16; }

// The first image of an ICO or CUR file: its directory entry says where its bitmap lies.
struct DirectoryImage {
    Bytes image;
    int width = 0;
    int height = 0;
    std::uint16_t hotSpotX = 0;  // a cursor's hot spot; an icon's planes and bit count
    std::uint16_t hotSpotY = 0;
};

bool firstImage(Bytes file, std::uint16_t type, DirectoryImage& found) {
    if (file.size() < 22 || word(file, 0) != 0 || word(file, 2) != type || word(file, 4) < 1) return false;
    const std::uint32_t size = dword(file, 14);
    const std::uint32_t offset = dword(file, 18);
    if (offset > file.size() || size > file.size() - offset) return false;
    found.width = std::to_integer<int>(file[6]) == 0 ? 256 : std::to_integer<int>(file[6]);
    found.height = std::to_integer<int>(file[7]) == 0 ? 256 : std::to_integer<int>(file[7]);
    found.hotSpotX = word(file, 10);
    found.hotSpotY = word(file, 12);
    found.image = file.subspan(offset, size);
    return true;
}

}  // namespace

HICON makeProgramIcon(int size) {
    DirectoryImage icon;
    if (!firstImage(programIconData(), 1, icon)) return nullptr;
    auto* bits = reinterpret_cast<PBYTE>(const_cast<std::byte*>(icon.image.data()));
    return CreateIconFromResourceEx(bits, static_cast<DWORD>(icon.image.size()), TRUE, 0x00030000, size, size,
                                    LR_DEFAULTCOLOR);
}

// As a cursor resource, the image follows the two words of its hot spot.
HCURSOR makeGreenArrowCursor() {
    DirectoryImage cursor;
    if (!firstImage(greenArrowCursorData(), 2, cursor)) return nullptr;
    std::vector<BYTE> resource(4 + cursor.image.size());
    std::memcpy(resource.data(), &cursor.hotSpotX, 2);
    std::memcpy(resource.data() + 2, &cursor.hotSpotY, 2);
    std::memcpy(resource.data() + 4, cursor.image.data(), cursor.image.size());
    return reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()),
                                                              FALSE, 0x00030000, cursor.width, cursor.height,
                                                              LR_DEFAULTCOLOR));
}

}  // namespace vesmira::win32
