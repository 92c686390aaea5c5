/*
 * Makes the program icon and the green arrow cursor from the embedded ICO and CUR files. Each is
 * read with readIconFile and its first image is passed to CreateIconFromResourceEx. The cursor is
 * built in a new buffer with its hot spot placed in front of the image.
 */
#include "win32/IconAndCursor.h"

#include "ui/IconFile.h"
#include "ui/Resources.h"

#include <cstring>
#include <optional>
#include <vector>

namespace vesmira::win32 {
namespace {

// The file's first image, where the file is of that kind.
std::optional<IconImage> firstImage(Bytes file, IconFileKind kind) {
    const std::optional<IconFile> read = readIconFile(file);
    // A file that cannot be read, or that is of the other kind, gives no image.
    if (!read || read->kind != kind) return std::nullopt;
    return read->images.front();
}

}  // namespace

HICON makeProgramIcon(int size) {
    const std::optional<IconImage> icon = firstImage(programIconData(), IconFileKind::icon);
    if (!icon) return nullptr;
    // The image bytes are only passed on; the cast just meets the API's non-const pointer type.
    auto* bits = reinterpret_cast<PBYTE>(const_cast<std::byte*>(icon->image.data()));
    return CreateIconFromResourceEx(bits, static_cast<DWORD>(icon->image.size()), TRUE, 0x00030000, size, size,
                                    LR_DEFAULTCOLOR);
}

// As a cursor resource, the image follows the two words of its hot spot.
HCURSOR makeGreenArrowCursor() {
    const std::optional<IconImage> cursor = firstImage(greenArrowCursorData(), IconFileKind::cursor);
    if (!cursor) return nullptr;
    // Four bytes of hot spot come before the image. For example, a 1000-byte image gives a
    // 1004-byte buffer: X in bytes 0–1, Y in bytes 2–3 and the image from byte 4.
    std::vector<BYTE> resource(4 + cursor->image.size());
    std::memcpy(resource.data(), &cursor->hotSpotX, 2);
    std::memcpy(resource.data() + 2, &cursor->hotSpotY, 2);
    std::memcpy(resource.data() + 4, cursor->image.data(), cursor->image.size());
    // FALSE asks for a cursor, at the width and height stored with the image.
    return reinterpret_cast<HCURSOR>(CreateIconFromResourceEx(resource.data(), static_cast<DWORD>(resource.size()),
                                                              FALSE, 0x00030000, cursor->width, cursor->height,
                                                              LR_DEFAULTCOLOR));
}

}  // namespace vesmira::win32
