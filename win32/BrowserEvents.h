// The browser's events, heard through its DWebBrowserEvents2 connection point: a page's request
// for a window of its own (window.open, a link with a target), for a download and for closing its
// browser is cancelled, since each would leave the page window's region. Every other event passes.
#pragma once

#include "win32/WinApi.h"

#include <ocidl.h>

namespace vesmira::win32 {

class BrowserEventConnection {
public:
    BrowserEventConnection() = default;
    ~BrowserEventConnection() { disconnect(); }
    BrowserEventConnection(const BrowserEventConnection&) = delete;
    BrowserEventConnection& operator=(const BrowserEventConnection&) = delete;

    // Advises a fresh sink on `browser`; where it has no such connection point, nothing is heard.
    void connect(IUnknown* browser);
    // Unadvises; the connection point then holds the last reference to the sink.
    void disconnect();

private:
    IConnectionPoint* point_ = nullptr;
    DWORD cookie_ = 0;
};

}  // namespace vesmira::win32
