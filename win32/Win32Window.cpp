#include "win32/Win32Window.h"

#include "ui/Geometry.h"
#include "win32/ImageButton.h"
#include "win32/OffscreenBuffer.h"
#include "win32/Text.h"
#include "win32/Tooltip.h"
#include "win32/WebBrowserHost.h"
#include "win32/Win32Toolkit.h"

#include <algorithm>

namespace vesmira::win32 {
namespace {

constexpr wchar_t windowClass[] = L"VesmiraWindow";

COLORREF colourOr(const Colour& colour, COLORREF fallback) {
    return colour.isDefault ? fallback : RGB(colour.red, colour.green, colour.blue);
}

RECT toRECT(const Rect& rect) { return RECT{rect.left, rect.top, rect.right(), rect.bottom()}; }

// One line from the left edge, centred in the height, never wrapped, cut at the edges.
void drawLine(HDC dc, HFONT font, const std::wstring& text, const Rect& rect) {
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT box = toRECT(rect);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
}

}  // namespace

void Win32Window::registerClass(HINSTANCE instance) {
    WNDCLASSEXW windows{};
    windows.cbSize = sizeof windows;
    windows.lpfnWndProc = windowProc;
    windows.hInstance = instance;
    windows.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windows.lpszClassName = windowClass;
    RegisterClassExW(&windows);
}

Win32Window* Win32Window::fromHandle(HWND window) {
    wchar_t name[32] = {};
    if (!window || !GetClassNameW(window, name, 32) || std::wstring_view(name) != windowClass) return nullptr;
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// No frame and no caption bar: the entry's size is the client area. The system menu lets the
// system close (Alt+F4) and the taskbar minimize and restore.
Win32Window::Win32Window(Win32Toolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events)
    : toolkit_(toolkit), entry_(entry), instance_(instance), events_(events) {
    window_ = CreateWindowExW(0, windowClass, toWide(entry.caption).c_str(),
                              WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, entry.left, entry.top,
                              entry.width, entry.height, nullptr, nullptr, toolkit.instance(), this);
    if (window_ && entry.icon == Icon::programIcon) {
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(toolkit.bigIcon()));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(toolkit.smallIcon()));
    }
}

// May run inside the click of one of this window's own buttons: everything goes from the screen
// and from the event paths at once, and the native windows themselves are destroyed later,
// once that click has returned to the message loop.
Win32Window::~Win32Window() {
    if (!window_) return;
    for (UINT_PTR timer : timers_) KillTimer(window_, timer);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    browser_.reset();
    for (HWND hint : hints_) ShowWindow(hint, SW_HIDE);
    controls_.clear();
    if (GetActiveWindow() == window_) toolkit_.activationLost();
    ShowWindow(window_, SW_HIDE);
    toolkit_.destroyLater(window_);
}

void Win32Window::addControl(std::size_t index, std::optional<std::size_t>) {
    if (!window_) return;
    const ControlEntry& entry = entry_.controls[index];
    Control control{index, windowRect(entry_, index), visibleRect(entry_, index), {}, nullptr};
    switch (entry.kind()) {
        case ControlKind::TransparentLabel:
            control.text = toWide(entry.as<TransparentLabelProps>().text);
            break;
        case ControlKind::Label:
            control.text = toWide(entry.as<LabelProps>().text);
            break;
        case ControlKind::ImageButton:
            control.button = std::make_unique<ImageButton>(*this, index, entry, control.rect, control.visible);
            break;
        case ControlKind::Timer:
            timers_.push_back(
                SetTimer(window_, index + 1, static_cast<UINT>(entry.as<TimerProps>().intervalMs), nullptr));
            break;
        case ControlKind::WebBrowser:
            browser_ =
                WebBrowserHost::create(window_, toolkit_.instance(), toRECT(control.rect), browserShape(index),
                                       toWide(entry.as<WebBrowserProps>().address),
                                       entry.cursor == Cursor::greenArrow ? toolkit_.greenArrowCursor() : nullptr);
            break;
        case ControlKind::PictureBox:
            break;
    }
    controls_.push_back(std::move(control));
}

// A modal window needs nothing more here: the others are disabled while it waits.
void Win32Window::show(Modality) {
    if (!window_) return;
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    UpdateWindow(window_);
}

void Win32Window::bringToFront() {
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
}

void Win32Window::minimize() { ShowWindow(window_, SW_MINIMIZE); }

void Win32Window::setInputEnabled(bool enabled) {
    const bool wasEnabled = IsWindowEnabled(window_);
    EnableWindow(window_, enabled);
    if (enabled && !wasEnabled && toolkit_.takeActivationLost()) SetForegroundWindow(window_);
}

std::int32_t Win32Window::nativeHandle(std::size_t button) {
    for (const Control& control : controls_) {
        if (control.index == button && control.button) {
            return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(control.button->handle()));
        }
    }
    return 0;
}

void Win32Window::setLabelText(std::size_t label, std::string_view text) {
    for (Control& control : controls_) {
        if (control.index != label) continue;
        control.text = toWide(text);
        invalidate(control.visible);
    }
}

void Win32Window::setHoverHint(std::size_t button, std::string_view text) {
    for (const Control& control : controls_) {
        if (control.index != button || !control.button || !control.button->handle()) continue;
        if (HWND hint = makeHoverHint(window_, control.button->handle(), toWide(text), toolkit_.instance())) {
            hints_.push_back(hint);
        }
    }
}

void Win32Window::paintAbove(HDC dc, std::size_t button, const Rect& area) {
    const auto found = std::ranges::find(controls_, button, &Control::index);
    if (found != controls_.end()) paintFrom(dc, static_cast<std::size_t>(found - controls_.begin()) + 1, area);
}

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        if (message == WM_CLOSE) return 0;  // a window on its way out closes only through us
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

// The event calls come last: their handlers may destroy this window.
LRESULT Win32Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_CLOSE:  // may be sent inside a pause, which only a posted message can wait out
            PostMessageW(window_, Win32Toolkit::closeRequestMessage, 0, 0);
            return 0;
        case Win32Toolkit::closeRequestMessage:
            events_.closeRequested(entry_.id, instance_);
            return 0;
        case WM_TIMER:
            events_.tick(address(static_cast<std::size_t>(wParam) - 1));
            return 0;
        case WM_LBUTTONDOWN: {
            const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const Control* control = controlAt(point);
            if (control && entry_.controls[control->index].kind() == ControlKind::PictureBox) {
                events_.leftButtonDown(address(control->index), point.x - control->rect.left,
                                       point.y - control->rect.top, static_cast<std::int32_t>(wParam));
            }
            return 0;
        }
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
                POINT point{};
                GetCursorPos(&point);
                ScreenToClient(window_, &point);
                const Control* control = controlAt(point);
                SetCursor(toolkit_.cursorFor(control ? entry_.controls[control->index].cursor : Cursor::standard));
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Back to front into an off-screen bitmap, then onto the screen in one copy, so nothing flickers.
// The bitmap's origin is the window point of the paint area's top-left corner.
void Win32Window::paint() {
    PAINTSTRUCT paintStruct;
    HDC screen = BeginPaint(window_, &paintStruct);
    const RECT& dirty = paintStruct.rcPaint;
    const Rect area{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top};
    if (!isEmpty(area)) {
        const OffscreenBuffer buffer(screen, area);
        HBRUSH background = CreateSolidBrush(colourOr(entry_.background, GetSysColor(COLOR_BTNFACE)));
        FillRect(buffer.dc(), &dirty, background);
        DeleteObject(background);
        paintFrom(buffer.dc(), 0, area);
        buffer.copyTo(screen, area.left, area.top);
    }
    EndPaint(window_, &paintStruct);
}

void Win32Window::paintFrom(HDC dc, std::size_t first, const Rect& area) {
    for (std::size_t position = first; position < controls_.size(); ++position) {
        const Control& control = controls_[position];
        const Rect clip = intersect(control.visible, area);
        if (isEmpty(clip)) continue;
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right(), clip.bottom());
        paintControl(dc, control);
        RestoreDC(dc, saved);
    }
}

void Win32Window::paintControl(HDC dc, const Control& control) {
    const ControlEntry& entry = entry_.controls[control.index];
    switch (entry.kind()) {
        case ControlKind::PictureBox: {
            const auto& box = entry.as<PictureBoxProps>();
            if (box.mode == PictureMode::ownSize) {
                toolkit_.pictures().drawOwnSize(dc, box.picture, control.rect.left, control.rect.top);
            } else {
                toolkit_.pictures().drawStretched(dc, box.picture, toRECT(control.rect));
            }
            break;
        }
        case ControlKind::TransparentLabel:
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0, 0, 0));
            drawLine(dc, toolkit_.fonts().font(*entry.as<TransparentLabelProps>().font), control.text, control.rect);
            break;
        case ControlKind::Label: {
            const auto& label = entry.as<LabelProps>();
            HBRUSH ground = CreateSolidBrush(colourOr(label.backgroundColour, GetSysColor(COLOR_BTNFACE)));
            const RECT box = toRECT(control.rect);
            FillRect(dc, &box, ground);
            DeleteObject(ground);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, colourOr(label.textColour, RGB(0, 0, 0)));
            drawLine(dc, toolkit_.fonts().font(*label.font), control.text, control.rect);
            break;
        }
        case ControlKind::ImageButton:
        case ControlKind::Timer:
        case ControlKind::WebBrowser:
            break;  // child windows, or nothing to draw
    }
}

// Where the core's target is a button or the browser, the point reaches this window only where
// their own windows are cut away, and there nothing of the window's own takes it.
const Win32Window::Control* Win32Window::controlAt(POINT point) const {
    const auto target = pointerTargetAt(entry_, point.x, point.y);
    const ControlKind kind = target ? entry_.controls[*target].kind() : ControlKind::Timer;
    if (kind != ControlKind::PictureBox && kind != ControlKind::Label) return nullptr;
    const auto found = std::ranges::find(controls_, *target, &Control::index);
    return found == controls_.end() ? nullptr : &*found;
}

// The browser is a child window under everything else. Its window keeps only the parts that no
// control above it covers, so that this window paints the frame there; above a TransparentLabel
// only the glyphs are cut out, and the page shows around and between them. The shape comes from
// the catalog, so that it is in place before the control first draws.
HRGN Win32Window::browserShape(std::size_t browser) {
    const std::vector<std::size_t> order = buildOrder(entry_);
    const auto position = std::ranges::find(order, browser);
    const Rect browserRect = windowRect(entry_, browser);
    HRGN shape = CreateRectRgn(0, 0, browserRect.width, browserRect.height);
    for (auto above = position == order.end() ? order.end() : position + 1; above != order.end(); ++above) {
        const ControlEntry& entry = entry_.controls[*above];
        const Rect rect = windowRect(entry_, *above);
        const Rect visible = visibleRect(entry_, *above);
        if (entry.kind() == ControlKind::Timer || isEmpty(visible)) continue;
        HRGN covered = nullptr;
        if (entry.kind() == ControlKind::TransparentLabel) {
            HDC dc = CreateCompatibleDC(nullptr);
            SetBkMode(dc, TRANSPARENT);
            BeginPath(dc);
            drawLine(dc, toolkit_.fonts().font(*entry.as<TransparentLabelProps>().font),
                     toWide(entry.as<TransparentLabelProps>().text), rect);
            EndPath(dc);
            covered = PathToRegion(dc);
            DeleteDC(dc);
            if (covered) {
                HRGN inside = CreateRectRgn(visible.left, visible.top, visible.right(), visible.bottom());
                CombineRgn(covered, covered, inside, RGN_AND);
                DeleteObject(inside);
            }
        } else {
            covered = CreateRectRgn(visible.left, visible.top, visible.right(), visible.bottom());
        }
        if (!covered) continue;
        OffsetRgn(covered, -browserRect.left, -browserRect.top);
        CombineRgn(shape, shape, covered, RGN_DIFF);
        DeleteObject(covered);
    }
    return shape;
}

void Win32Window::invalidate(const Rect& area) {
    const RECT dirty = toRECT(area);
    RedrawWindow(window_, &dirty, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace vesmira::win32
