/*
 * Keeps the window's controls in build order, each with its window rectangle, its visible part and
 * any label text, and paints them back to front. Each control is clipped to its visible part
 * within the area being painted. A WM_PAINT fills the background, then draws onto an off-screen
 * buffer that reaches the screen in one copy. paintAbove repaints only the controls after a given
 * one, and setText returns the rectangle to invalidate.
 */
#include "win32/WindowlessControls.h"

#include "ui/Geometry.h"
#include "win32/OffscreenBuffer.h"
#include "win32/Text.h"

#include <algorithm>

namespace vesmira::win32 {
namespace {

// A default colour yields the fallback, and any other yields its red, green and blue.
COLORREF colourOr(const Colour& colour, COLORREF fallback) {
    return colour.isDefault ? fallback : RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

void drawLabelLine(HDC dc, HFONT font, const std::wstring& text, const Rect& rect) {
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT box = toRECT(rect);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    // The previous font goes back so that the caller's DC keeps it.
    SelectObject(dc, oldFont);
}

void WindowlessControls::add(std::size_t control) {
    const ControlEntry& entry = entry_.controls[control];
    std::wstring text;
    // Every kind is stored, so positions follow the build order, but only the two label kinds
    // carry text.
    if (entry.kind() == ControlKind::TransparentLabel) text = toWide(entry.as<TransparentLabelProps>().text);
    if (entry.kind() == ControlKind::Label) text = toWide(entry.as<LabelProps>().text);
    controls_.push_back({control, windowRect(entry_, control), visibleRect(entry_, control), std::move(text)});
}

Rect WindowlessControls::setText(std::size_t label, std::string_view text) {
    // An index that is not in the list changes nothing and returns an empty rectangle, so nothing
    // is repainted.
    const auto found = std::ranges::find(controls_, label, &Control::index);
    if (found == controls_.end()) return {};
    found->text = toWide(text);
    return found->visible;
}

// The bitmap's origin is the window point of the paint area's top-left corner.
void WindowlessControls::paintWindow(HWND window) const {
    PAINTSTRUCT paintStruct;
    HDC screen = BeginPaint(window, &paintStruct);
    const RECT& dirty = paintStruct.rcPaint;
    // For example, rcPaint (10,20)-(110,70) gives an area at 10,20 of width 100 and height 50.
    const Rect area{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top};
    // An empty area skips the drawing, but EndPaint still runs.
    if (!isEmpty(area)) {
        const OffscreenBuffer buffer(screen, area);
        HBRUSH background = CreateSolidBrush(colourOr(entry_.background, GetSysColor(COLOR_BTNFACE)));
        FillRect(buffer.dc(), &dirty, background);
        DeleteObject(background);
        // Position 0 paints every stored control.
        paintFrom(buffer.dc(), 0, area);
        buffer.copyTo(screen, area.left, area.top);
    }
    EndPaint(window, &paintStruct);
}

void WindowlessControls::paintAbove(HDC dc, std::size_t control, const Rect& area) const {
    const auto found = std::ranges::find(controls_, control, &Control::index);
    // Position plus one skips the control itself. For example, a control at position 2 of 5
    // repaints positions 3 and 4.
    if (found != controls_.end()) paintFrom(dc, static_cast<std::size_t>(found - controls_.begin()) + 1, area);
}

std::optional<std::size_t> WindowlessControls::pointerTargetAt(POINT point) const {
    const auto target = vesmira::pointerTargetAt(entry_, point.x, point.y);
    if (!target) return std::nullopt;
    const ControlKind kind = entry_.controls[*target].kind();
    // Transparent labels never take the pointer here.
    if (kind != ControlKind::PictureBox && kind != ControlKind::Label) return std::nullopt;
    return target;
}

void WindowlessControls::paintFrom(HDC dc, std::size_t first, const Rect& area) const {
    // Later positions paint over earlier ones.
    for (std::size_t position = first; position < controls_.size(); ++position) {
        const Control& control = controls_[position];
        const Rect clip = intersect(control.visible, area);
        if (isEmpty(clip)) continue;
        // Restoring the DC undoes the clip, along with the text colour and background mode that
        // paintControl sets.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right(), clip.bottom());
        paintControl(dc, control);
        RestoreDC(dc, saved);
    }
}

void WindowlessControls::paintControl(HDC dc, const Control& control) const {
    const ControlEntry& entry = entry_.controls[control.index];
    switch (entry.kind()) {
        case ControlKind::PictureBox: {
            const auto& box = entry.as<PictureBoxProps>();
            if (box.mode == PictureMode::ownSize) {
                resources_.pictures().drawOwnSize(dc, box.picture, control.rect.left, control.rect.top);
            } else {
                resources_.pictures().drawStretched(dc, box.picture, toRECT(control.rect));
            }
            break;
        }
        case ControlKind::TransparentLabel:
            // Black text is drawn with no fill, so whatever is underneath shows through.
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 0, 0));
            drawLabelLine(dc, resources_.fonts().font(*entry.as<TransparentLabelProps>().font), control.text,
                          control.rect);
            break;
        case ControlKind::Label: {
            const auto& label = entry.as<LabelProps>();
            // A plain label fills its own rectangle first, with the button face colour when its
            // colour is the default.
            HBRUSH ground = CreateSolidBrush(colourOr(label.backgroundColour, GetSysColor(COLOR_BTNFACE)));
            const RECT box = toRECT(control.rect);
            FillRect(dc, &box, ground);
            DeleteObject(ground);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, colourOr(label.textColour, RGB(0, 0, 0)));
            drawLabelLine(dc, resources_.fonts().font(*label.font), control.text, control.rect);
            break;
        }
        case ControlKind::ImageButton:
        case ControlKind::Timer:
        case ControlKind::WebBrowser:
            break;  // child windows, or nothing to draw
    }
}

}  // namespace vesmira::win32
