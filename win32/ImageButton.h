// An ImageButton: a child window of its own (its handle carries the hover hint), showing the
// normal, hover or pressed picture, with the pictures and labels stacked above it painted over it.
#pragma once

#include "catalog/WindowCatalog.h"
#include "ui/ImageButtonState.h"
#include "win32/WinApi.h"

namespace vesmira::win32 {

class Win32Window;

class ImageButton {
public:
    // `rect` is the button in window coordinates, `visible` the part of it that shows.
    ImageButton(Win32Window& owner, std::size_t index, const ControlEntry& entry, const Rect& rect,
                const Rect& visible);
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

    Win32Window& owner_;
    std::size_t index_;
    const ControlEntry& entry_;
    Rect rect_;
    Rect visible_;
    HWND button_ = nullptr;
    ImageButtonState state_;
    bool tracking_ = false;
};

}  // namespace vesmira::win32
