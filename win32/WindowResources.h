// The resources that every window shares, made once for the run: the decoded pictures, the
// fonts, the program icon at the system's two sizes and the green arrow cursor.
#pragma once

#include "catalog/WindowCatalog.h"
#include "win32/Fonts.h"
#include "win32/Pictures.h"
#include "win32/WinApi.h"

namespace vesmira::win32 {

class WindowResources {
public:
    WindowResources();
    ~WindowResources();
    WindowResources(const WindowResources&) = delete;
    WindowResources& operator=(const WindowResources&) = delete;

    PictureCache& pictures() { return pictures_; }
    FontCache& fonts() { return fonts_; }
    HCURSOR greenArrowCursor() const { return greenArrow_; }
    // The pointer over a control: the green arrow where it carries it, else the system's arrow.
    HCURSOR cursorFor(Cursor cursor) const {
        return cursor == Cursor::greenArrow && greenArrow_ ? greenArrow_ : LoadCursorW(nullptr, IDC_ARROW);
    }
    HICON bigIcon() const { return bigIcon_; }
    HICON smallIcon() const { return smallIcon_; }

private:
    PictureCache pictures_;
    FontCache fonts_;
    HCURSOR greenArrow_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
};

}  // namespace vesmira::win32
