// An ImageButton: a child window of its own (its handle carries the hover hint), showing the
// normal, hover or pressed picture, with the pictures and labels stacked above it painted over it.
#pragma once

#include "catalog/WindowCatalog.h"
#include "ui/ImageButtonState.h"
#include "win32/Pictures.h"
#include "win32/WinApi.h"

#include <functional>

namespace vesmira::win32 {

class ImageButton {
public:
    struct CreateArgs {
        HWND parent = nullptr;
        HINSTANCE instance = nullptr;
        ImageButtonProps pictures;
        Rect rect;     // the whole button, in the parent's coordinates
        Rect visible;  // the part of it that shows
        HCURSOR cursor = nullptr;
        PictureCache* pictureCache = nullptr;
        std::function<void()> onClicked;
        // Paints what the window stacks above the button into a DC in the parent's coordinates,
        // within the area.
        std::function<void(HDC, const Rect&)> paintAbove;
    };

    explicit ImageButton(CreateArgs args);
    // Leaves the native window to go with its parent; from now on it only does the defaults.
    ~ImageButton();
    ImageButton(const ImageButton&) = delete;
    ImageButton& operator=(const ImageButton&) = delete;

    HWND handle() const { return button_; }
    static void registerClass(HINSTANCE instance);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    bool pointerInside(LPARAM lParam) const;
    void passOn(UINT message, WPARAM wParam, LPARAM lParam) const;

    CreateArgs args_;
    HWND button_ = nullptr;
    ImageButtonState state_;
    bool tracking_ = false;
};

}  // namespace vesmira::win32
