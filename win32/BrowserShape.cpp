/*
 * Builds the browser window's region in the browser's own coordinates. It starts from the whole
 * browser rectangle and subtracts, one by one, the visible part of each control that comes after
 * the browser in the build order. For a TransparentLabel only its glyph outlines are subtracted;
 * these are recorded by drawing the label into a GDI path. Each temporary region is deleted once
 * used, and only the result passes to the caller.
 */
#include "win32/BrowserShape.h"

#include "ui/Geometry.h"
#include "win32/Text.h"
#include "win32/WindowlessControls.h"

#include <algorithm>
#include <vector>

namespace vesmira::win32 {
namespace {

HRGN regionOf(const Rect& rect) { return CreateRectRgn(rect.left, rect.top, rect.right(), rect.bottom()); }

// The label's glyphs as it draws them, cut to the part of it that shows.
HRGN glyphsOf(const ControlEntry& label, const Rect& rect, const Rect& visible, FontCache& fonts) {
    // The label is drawn into a path, not onto pixels, so a memory DC with no bitmap of its own is
    // enough.
    HDC dc = CreateCompatibleDC(nullptr);
    SetBkMode(dc, TRANSPARENT);
    BeginPath(dc);
    drawLabelLine(dc, fonts.font(*label.as<TransparentLabelProps>().font),
                  toWide(label.as<TransparentLabelProps>().text), rect);
    EndPath(dc);
    HRGN glyphs = PathToRegion(dc);
    DeleteDC(dc);
    if (glyphs) {
        HRGN inside = regionOf(visible);
        CombineRgn(glyphs, glyphs, inside, RGN_AND);
        DeleteObject(inside);
    }
    return glyphs;
}

}  // namespace

HRGN browserShape(const WindowEntry& entry, std::size_t browser, FontCache& fonts) {
    const std::vector<std::size_t> order = buildOrder(entry);
    // Where the browser is not in the order, no control counts as above it, and the whole
    // rectangle comes back.
    const auto position = std::ranges::find(order, browser);
    const Rect browserRect = windowRect(entry, browser);
    HRGN shape = CreateRectRgn(0, 0, browserRect.width, browserRect.height);
    for (auto above = position == order.end() ? order.end() : position + 1; above != order.end(); ++above) {
        const ControlEntry& control = entry.controls[*above];
        const Rect visible = visibleRect(entry, *above);
        // Timers and controls with nothing showing cover nothing.
        if (control.kind() == ControlKind::Timer || isEmpty(visible)) continue;
        HRGN covered = control.kind() == ControlKind::TransparentLabel
                           ? glyphsOf(control, windowRect(entry, *above), visible, fonts)
                           : regionOf(visible);
        if (!covered) continue;
        // Moves the region from the parent's coordinates into the browser's. For example, with the
        // browser at (10, 20), a control showing at (50, 60) lands at (40, 40).
        OffsetRgn(covered, -browserRect.left, -browserRect.top);
        CombineRgn(shape, shape, covered, RGN_DIFF);
        DeleteObject(covered);
    }
    return shape;
}

}  // namespace vesmira::win32
