#include "win32/ImageButton.h"

#include "win32/OffscreenBuffer.h"
#include "win32/Win32Window.h"

#include <utility>

namespace vesmira::win32 {
namespace {
constexpr wchar_t buttonClass[] = L"VesmiraImageButton";
}  // namespace

void ImageButton::registerClass(HINSTANCE instance) {
    WNDCLASSEXW buttons{};
    buttons.cbSize = sizeof buttons;
    buttons.lpfnWndProc = windowProc;
    buttons.hInstance = instance;
    buttons.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    buttons.lpszClassName = buttonClass;
    RegisterClassExW(&buttons);
}

// The native window covers only the part of the button that shows, so only that part takes the
// pointer; pictures are drawn from the whole button's corner and cut at the window's edges.
// Each button goes on top of the child windows made before it.
ImageButton::ImageButton(CreateArgs args) : args_(std::move(args)) {
    const Rect& visible = args_.visible;
    if (visible.width <= 0 || visible.height <= 0) return;
    button_ = CreateWindowExW(0, buttonClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, visible.left, visible.top,
                              visible.width, visible.height, args_.parent, nullptr, args_.instance, this);
    if (button_) SetWindowPos(button_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

ImageButton::~ImageButton() {
    if (!button_) return;
    if (GetCapture() == button_) ReleaseCapture();
    SetWindowLongPtrW(button_, GWLP_USERDATA, 0);
}

LRESULT CALLBACK ImageButton::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ImageButton*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->button_ = window;
    }
    auto* self = reinterpret_cast<ImageButton*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

bool ImageButton::pointerInside(LPARAM lParam) const {
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT client;
    GetClientRect(button_, &client);
    return PtInRect(&client, point);
}

LRESULT ImageButton::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_MOUSEMOVE: {
            const bool inside = pointerInside(lParam);
            if (!tracking_ && inside) {
                TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button_, 0};
                tracking_ = TrackMouseEvent(&leave);
            }
            if (inside != state_.isOver()) {
                inside ? state_.pointerEntered() : state_.pointerLeft();
                InvalidateRect(button_, nullptr, FALSE);
            }
            return 0;
        }
        case WM_MOUSELEAVE:
            tracking_ = false;
            if (state_.isOver() && GetCapture() != button_) {
                state_.pointerLeft();
                InvalidateRect(button_, nullptr, FALSE);
            }
            return 0;
        case WM_LBUTTONDOWN:
            // A press while one is still held: that one's release never came (Wine drops a release
            // that X sent to a window destroyed before it was read), so it comes to nothing.
            // Outside the button, this press reached it only through the capture left behind.
            if (state_.isHeld()) {
                state_.cancelPress();
                if (!pointerInside(lParam)) {
                    ReleaseCapture();
                    InvalidateRect(button_, nullptr, FALSE);
                    passOn(message, wParam, lParam);
                    return 0;
                }
            }
            state_.pointerEntered();
            state_.leftButtonPressed();
            SetCapture(button_);
            InvalidateRect(button_, nullptr, FALSE);
            return 0;
        case WM_LBUTTONUP: {
            // Every release lets the capture go, so that none outlives its press.
            const bool held = state_.isHeld();
            const bool click = held && state_.leftButtonReleased(pointerInside(lParam));
            if (GetCapture() == button_) ReleaseCapture();
            if (!held) return 0;
            InvalidateRect(button_, nullptr, FALSE);
            // The handler may destroy this button's window and this object with it, the callback
            // too: it runs from a copy, and nothing comes after.
            if (click) {
                const auto onClicked = args_.onClicked;
                onClicked();
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Also sent when the button takes again the capture it holds: that takes nothing away.
            if (reinterpret_cast<HWND>(lParam) == button_) return 0;
            if (state_.isHeld()) {  // the system took the pointer away
                state_.inputTakenAway();
                InvalidateRect(button_, nullptr, FALSE);
            }
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                SetCursor(args_.cursor);
                return TRUE;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(button_, message, wParam, lParam);
}

// Hands a press on to the control under the pointer, as the system would have without the
// capture, where that is in one of the program's windows that takes input.
void ImageButton::passOn(UINT message, WPARAM wParam, LPARAM lParam) const {
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ClientToScreen(button_, &point);
    HWND target = WindowFromPoint(point);
    HWND window = target ? GetAncestor(target, GA_ROOT) : nullptr;
    if (!Win32Window::fromHandle(window) || !IsWindowEnabled(window)) return;
    ScreenToClient(target, &point);
    PostMessageW(target, message, wParam, MAKELPARAM(point.x, point.y));
}

// Off-screen, with window coordinates: the face from the button's corner, then whatever the
// window stacks above the button (AppCollectionWindow's captions over its tiles).
void ImageButton::paint() {
    PAINTSTRUCT paintStruct;
    HDC screen = BeginPaint(button_, &paintStruct);
    {
        const Rect& visible = args_.visible;
        const OffscreenBuffer buffer(screen, visible);
        const ImageButtonProps& pictures = args_.pictures;
        Picture face = state_.face(pictures);
        if (!IsWindowEnabled(args_.parent) && pictures.disabled != Picture::none) face = pictures.disabled;
        const RECT all{visible.left, visible.top, visible.right(), visible.bottom()};
        FillRect(buffer.dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
        args_.pictureCache->drawOwnSize(buffer.dc(), face, args_.rect.left, args_.rect.top);
        args_.paintAbove(buffer.dc(), visible);
        buffer.copyTo(screen, 0, 0);
    }
    EndPaint(button_, &paintStruct);
}

}  // namespace vesmira::win32
