// The system's WebBrowser control, hosted in place in a child window at the browser's rectangle,
// under every other control of its window. Silent (no script-error dialogs), no border of its
// own; it navigates to its address as soon as it exists. What a page may ask of its container is
// answered in BrowserSite.h. Where the control cannot be made, there is no browser and nothing is
// reported.
#pragma once

#include "win32/WinApi.h"

#include <memory>
#include <string>

namespace vesmira::win32 {

class BrowserSite;

class WebBrowserHost {
public:
    // `rect` in the parent's client coordinates; `shape` (taken over) the part of it that shows;
    // `cursor` may be null (the default pointer).
    static std::unique_ptr<WebBrowserHost> create(HWND parent, HINSTANCE instance, const RECT& rect, HRGN shape,
                                                  const std::wstring& address, HCURSOR cursor);
    ~WebBrowserHost();
    WebBrowserHost(const WebBrowserHost&) = delete;
    WebBrowserHost& operator=(const WebBrowserHost&) = delete;

    HWND handle() const { return host_; }
    static void registerClass(HINSTANCE instance);

private:
    WebBrowserHost() = default;

    HWND host_ = nullptr;
    BrowserSite* site_ = nullptr;
};

}  // namespace vesmira::win32
