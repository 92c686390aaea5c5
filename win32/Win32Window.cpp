/*
 * Implements a catalog window as a frameless popup whose procedure routes messages to the
 * Win32Window stored in its user data. windowless_ paints the pictures and labels, while
 * addControl makes the ImageButtons, timers and browser as it meets each control index. Timer,
 * click and close events go out through events_, with addresses built from those indices. The
 * destructor clears the user data first, so later messages reach only DefWindowProc, and hands the
 * native window to the toolkit to destroy once control is back in a message loop.
 */
#include "win32/Win32Window.h"

#include "ui/Geometry.h"
#include "win32/BrowserShape.h"
#include "win32/ImageButton.h"
#include "win32/Text.h"
#include "win32/Tooltip.h"
#include "win32/WebBrowserHost.h"
#include "win32/Win32Toolkit.h"

namespace vesmira::win32 {
namespace {
constexpr wchar_t windowClass[] = L"VesmiraWindow";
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
    // Checking the class name keeps a foreign window's user data from being read as a Win32Window.
    if (!window || !GetClassNameW(window, name, 32) || std::wstring_view(name) != windowClass) return nullptr;
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// No frame and no caption bar: the entry's size is the client area. The system menu lets the
// system close (Alt+F4) and the taskbar minimize and restore.
Win32Window::Win32Window(Win32Toolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events)
    : toolkit_(toolkit),
      entry_(entry),
      instance_(instance),
      events_(events),
      windowless_(entry, toolkit.resources()),
      buttons_(entry.controls.size()) {
    // `this` goes in as the creation parameter and windowProc sets window_ on WM_NCCREATE, so
    // messages sent during creation already find this object.
    window_ = CreateWindowExW(0, windowClass, toWide(entry.caption).c_str(),
                              WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, entry.left, entry.top,
                              entry.width, entry.height, nullptr, nullptr, toolkit.instance(), this);
    if (window_ && entry.icon == Icon::programIcon) {
        SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(toolkit.resources().bigIcon()));
        SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(toolkit.resources().smallIcon()));
    }
}

// May run inside the click of one of this window's own buttons: everything goes from the screen
// and from the event paths at once, and the native windows themselves are destroyed later,
// once that click has returned to the message loop.
Win32Window::~Win32Window() {
    if (!window_) return;
    // No more WM_TIMER after this, and with the user data cleared, messages still queued for the
    // window reach DefWindowProc instead of a destroyed object.
    for (UINT_PTR timer : timers_) KillTimer(window_, timer);
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    browser_.reset();
    // Hints are only hidden: they are owned by window_, so they go when it is destroyed later.
    for (HWND hint : hints_) ShowWindow(hint, SW_HIDE);
    buttons_.clear();
    // Checked before hiding, while the window can still be the active one; the next window enabled
    // again takes the activation.
    if (GetActiveWindow() == window_) toolkit_.activationLost();
    ShowWindow(window_, SW_HIDE);
    toolkit_.destroyLater(window_);
}

void Win32Window::addControl(std::size_t index, std::optional<std::size_t>) {
    if (!window_) return;
    // Every kind is registered with windowless_, which paints and hit-tests them; only some also
    // get native objects.
    windowless_.add(index);
    const ControlEntry& entry = entry_.controls[index];
    switch (entry.kind()) {
        case ControlKind::ImageButton:
            buttons_[index] = makeButton(index);
            break;
        case ControlKind::Timer:
            // Timer IDs are the control index plus one, undone in WM_TIMER: control 3 gets ID 4,
            // and wParam 4 reports address(3).
            timers_.push_back(
                SetTimer(window_, index + 1, static_cast<UINT>(entry.as<TimerProps>().intervalMs), nullptr));
            break;
        case ControlKind::WebBrowser:
            browser_ = WebBrowserHost::create(
                window_, toolkit_.instance(), toRECT(windowRect(entry_, index)),
                browserShape(entry_, index, toolkit_.resources().fonts()), toWide(entry.as<WebBrowserProps>().address),
                entry.cursor == Cursor::greenArrow ? toolkit_.resources().greenArrowCursor() : nullptr);
            break;
        case ControlKind::PictureBox:
        case ControlKind::TransparentLabel:
        case ControlKind::Label:
            break;  // painted by the window itself
    }
}

std::unique_ptr<ImageButton> Win32Window::makeButton(std::size_t index) {
    WindowResources& resources = toolkit_.resources();
    // The lambdas capture these pointers and the index by value, not this.
    ToolkitEvents* reportTo = &events_;
    const ControlAddress at = address(index);
    WindowlessControls* painter = &windowless_;
    return std::make_unique<ImageButton>(ImageButton::CreateArgs{
        .parent = window_,
        .instance = toolkit_.instance(),
        .pictures = entry_.controls[index].as<ImageButtonProps>(),
        .rect = windowRect(entry_, index),
        .visible = visibleRect(entry_, index),
        .cursor = resources.cursorFor(entry_.controls[index].cursor),
        .pictureCache = &resources.pictures(),
        .onClicked = [reportTo, at] { reportTo->clicked(at); },
        .paintAbove = [painter, index](HDC dc, const Rect& area) { painter->paintAbove(dc, index, area); },
    });
}

// A modal window needs nothing more here: the others are disabled while it waits.
void Win32Window::show(Modality) {
    if (!window_) return;
    ShowWindow(window_, SW_SHOW);
    // UpdateWindow paints at once instead of waiting for WM_PAINT to come round in the queue.
    SetForegroundWindow(window_);
    UpdateWindow(window_);
}

void Win32Window::bringToFront() {
    // A minimized window is restored first, or raising it would leave it minimized on the taskbar.
    if (IsIconic(window_)) ShowWindow(window_, SW_RESTORE);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
}

void Win32Window::minimize() { ShowWindow(window_, SW_MINIMIZE); }

void Win32Window::setInputEnabled(bool enabled) {
    const bool wasEnabled = IsWindowEnabled(window_);
    EnableWindow(window_, enabled);
    // Only on the change from disabled to enabled, and takeActivationLost clears the flag, so just
    // the first such window takes the foreground.
    if (enabled && !wasEnabled && toolkit_.takeActivationLost()) SetForegroundWindow(window_);
}

std::int32_t Win32Window::nativeHandle(std::size_t button) {
    // 0 for an index past the controls or one that is not a button.
    if (button >= buttons_.size() || !buttons_[button]) return 0;
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(buttons_[button]->handle()));
}

void Win32Window::setLabelText(std::size_t label, std::string_view text) {
    const RECT dirty = toRECT(windowless_.setText(label, text));
    // RDW_ALLCHILDREN also invalidates child windows over the rectangle, so buttons overlapping
    // the label repaint.
    RedrawWindow(window_, &dirty, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32Window::setHoverHint(std::size_t button, std::string_view text) {
    // Each call adds one more tooltip; all are kept in hints_ for hiding in the destructor.
    if (button >= buttons_.size() || !buttons_[button] || !buttons_[button]->handle()) return;
    if (HWND hint = makeHoverHint(window_, buttons_[button]->handle(), toWide(text), toolkit_.instance())) {
        hints_.push_back(hint);
    }
}

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_ = window;
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        // Once the destructor has cleared the user data, a system close is swallowed rather than
        // letting DefWindowProc destroy the window.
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
            windowless_.paintWindow(window_);
            return 0;
        case WM_CLOSE:  // may be sent inside a pause, which only a posted message can wait out
            // Posting turns the close into a queued request that a pause leaves waiting; the
            // handler receives it once back in a main loop.
            PostMessageW(window_, Win32Toolkit::closeRequestMessage, 0, 0);
            return 0;
        case Win32Toolkit::closeRequestMessage:
            events_.closeRequested(entry_.id, instance_);
            return 0;
        case WM_TIMER:
            events_.tick(address(static_cast<std::size_t>(wParam) - 1));
            return 0;
        case WM_LBUTTONDOWN: {
            // Cast through short so client coordinates left of or above the window keep their
            // sign.
            const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const auto control = windowless_.pointerTargetAt(point);
            // Presses anywhere but a picture box report nothing.
            if (control && entry_.controls[*control].kind() == ControlKind::PictureBox) {
                const Rect rect = windowRect(entry_, *control);
                // Coordinates relative to the picture: a press at (130, 45) on a picture at (100,
                // 40) reports (30, 5); wParam carries the key and button flags.
                events_.leftButtonDown(address(*control), point.x - rect.left, point.y - rect.top,
                                       static_cast<std::int32_t>(wParam));
            }
            return 0;
        }
        case WM_SETCURSOR:
            // Only for the pointer over this window's own client area; a child's WM_SETCURSOR,
            // passed up by DefWindowProc, falls through so the child keeps its own pointer.
            if (reinterpret_cast<HWND>(wParam) == window_ && LOWORD(lParam) == HTCLIENT) {
                POINT point{};
                GetCursorPos(&point);
                ScreenToClient(window_, &point);
                const auto control = windowless_.pointerTargetAt(point);
                SetCursor(
                    toolkit_.resources().cursorFor(control ? entry_.controls[*control].cursor : Cursor::standard));
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace vesmira::win32
