/*
 * Creates a plain child window at the browser's rectangle, clips it to the given region and sends
 * it below its siblings. It then hosts the WebBrowser control in that window through a
 * BrowserSite, which starts navigation. The host window's own procedure only supplies the pointer
 * kept in its user data and skips erasing. Any failure in create returns null, and the destructor
 * stops and releases the site before the window goes.
 */
#include "win32/WebBrowserHost.h"

#include "win32/BrowserFeatures.h"
#include "win32/BrowserSite.h"

namespace vesmira::win32 {
namespace {

constexpr wchar_t hostClass[] = L"VesmiraBrowserHost";

LRESULT CALLBACK hostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        // A null cursor falls through to DefWindowProc, which uses the class's arrow.
        if (auto cursor = reinterpret_cast<HCURSOR>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            SetCursor(cursor);
            return TRUE;
        }
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void WebBrowserHost::registerClass(HINSTANCE instance) {
    WNDCLASSEXW hosts{};
    hosts.cbSize = sizeof hosts;
    hosts.lpfnWndProc = hostWindowProc;
    hosts.hInstance = instance;
    hosts.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    hosts.lpszClassName = hostClass;
    RegisterClassExW(&hosts);
}

std::unique_ptr<WebBrowserHost> WebBrowserHost::create(HWND parent, HINSTANCE instance, const RECT& rect, HRGN shape,
                                                       const std::wstring& address, HCURSOR cursor) {
    std::unique_ptr<WebBrowserHost> host(new WebBrowserHost);
    host->host_ =
        CreateWindowExW(0, hostClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, rect.left,
                        rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, nullptr);
    if (!host->host_) {
        // The shape was taken over, so it is freed even when no window gets it; once SetWindowRgn
        // succeeds, the system owns it.
        DeleteObject(shape);
        return nullptr;
    }
    SetWindowRgn(host->host_, shape, FALSE);
    SetWindowLongPtrW(host->host_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cursor));
    // Bottom of the sibling order, so the window's buttons stay above the page.
    SetWindowPos(host->host_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    restrictBrowserFeatures();
    IOleObject* browser = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                reinterpret_cast<void**>(&browser)))) {
        return nullptr;  // the destructor takes the window down again
    }
    host->site_ = new BrowserSite(host->host_);
    const bool started = host->site_->start(browser, address);
    // Only the reference from CoCreateInstance is dropped here, whether or not start succeeded.
    browser->Release();
    if (!started) return nullptr;
    return host;
}

WebBrowserHost::~WebBrowserHost() {
    if (site_) {
        site_->stop();
        site_->Release();
    }
    if (host_) DestroyWindow(host_);
}

}  // namespace vesmira::win32
