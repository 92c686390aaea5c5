// The controls that a window paints itself, its pictures and labels, back to front in the build
// order, and which of them takes the pointer at a point. The ImageButtons and the browser are
// child windows: they paint themselves and take the pointer wherever their windows lie.
#pragma once

#include "catalog/WindowCatalog.h"
#include "win32/WinApi.h"
#include "win32/WindowResources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesmira::win32 {

class WindowlessControls {
public:
    WindowlessControls(const WindowEntry& entry, WindowResources& resources) : entry_(entry), resources_(resources) {}

    // Takes every control, of every kind, in the build order: the order of painting.
    void add(std::size_t control);
    // Replaces a label's text; returns the part of the window to paint again.
    Rect setText(std::size_t label, std::string_view text);
    // Answers the window's WM_PAINT: the background, then the pictures and labels, off-screen and
    // onto the screen in one copy, so that nothing flickers.
    void paintWindow(HWND window) const;
    // Paints the pictures and labels stacked above `control` into `dc`, whose logical coordinates
    // are the window's, within `area`.
    void paintAbove(HDC dc, std::size_t control, const Rect& area) const;
    // The picture or plain label that takes the pointer at a window point. Where the core's target
    // is a button or the browser, the point reaches the window only where their own windows are
    // cut away, and there nothing of the window's own takes it.
    std::optional<std::size_t> pointerTargetAt(POINT point) const;

private:
    struct Control {
        std::size_t index = 0;
        Rect rect;     // window coordinates
        Rect visible;  // the part that shows, cut at its parents and the window
        std::wstring text;
    };

    // Paints the controls from build position `first` on, within `area`.
    void paintFrom(HDC dc, std::size_t first, const Rect& area) const;
    void paintControl(HDC dc, const Control& control) const;

    const WindowEntry& entry_;
    WindowResources& resources_;
    std::vector<Control> controls_;  // build order: back to front
};

// How every label draws its text: one line from the left edge, centred in the height, never
// wrapped, cut at the edges.
void drawLabelLine(HDC dc, HFONT font, const std::wstring& text, const Rect& rect);

}  // namespace vesmira::win32
