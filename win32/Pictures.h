// The catalog's JPEG pictures, decoded by the system from the embedded bytes (OLE picture over a
// memory stream) the first time they are drawn, and kept for the whole run.
#pragma once

#include "catalog/Pictures.h"
#include "win32/WinApi.h"

#include <ole2.h>
#include <olectl.h>

#include <array>

namespace vesmira::win32 {

class PictureCache {
public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Draws the picture at its own size with its top-left corner at (x, y).
    void drawOwnSize(HDC dc, Picture picture, int x, int y);
    // Draws the picture scaled to the rectangle, each direction on its own.
    void drawStretched(HDC dc, Picture picture, const RECT& target);

private:
    // The decoded bitmap, or null where the system could not decode the picture.
    HBITMAP bitmap(Picture picture);

    std::array<IPicture*, pictureTable.size() + 1> pictures_{};
    std::array<bool, pictureTable.size() + 1> tried_{};
};

}  // namespace vesmira::win32
