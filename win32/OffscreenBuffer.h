// An off-screen bitmap for one area of a window, addressed in window coordinates, so that a paint
// reaches the screen in one copy and nothing flickers.
#pragma once

#include "ui/Geometry.h"
#include "win32/WinApi.h"

namespace vesmira::win32 {

class OffscreenBuffer {
public:
    OffscreenBuffer(HDC screen, const Rect& area)
        : dc_(CreateCompatibleDC(screen)),
          bitmap_(CreateCompatibleBitmap(screen, area.width, area.height)),
          previous_(SelectObject(dc_, bitmap_)),
          area_(area) {
        SetWindowOrgEx(dc_, area.left, area.top, nullptr);
    }
    ~OffscreenBuffer() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    HDC dc() const { return dc_; }
    // Copies the whole area to the screen, its top-left corner at (x, y) of the screen DC.
    void copyTo(HDC screen, int x, int y) const {
        BitBlt(screen, x, y, area_.width, area_.height, dc_, area_.left, area_.top, SRCCOPY);
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    Rect area_;
};

}  // namespace vesmira::win32
