// The web engine's one browser profile, made with the first page window: it lives in memory only
// (no cookies, cache or history on disk); a page's downloads, full screen, screen capture and the
// addresses that the engine would hand to the desktop are refused. Where the engine's sandbox
// cannot confine a page (no user namespaces for a user who is not root), no page runs at all.
#pragma once

#include <optional>

class QWebEngineProfile;

namespace vesmira::qt {

class BrowserEngine {
public:
    BrowserEngine() = default;
    ~BrowserEngine();
    BrowserEngine(const BrowserEngine&) = delete;
    BrowserEngine& operator=(const BrowserEngine&) = delete;

    // Whether the engine's sandbox can hold a page here; asked once, before the engine starts.
    bool sandboxUsable();
    // Starts the engine on first use.
    QWebEngineProfile& profile();
    // Drops the profile; every page must be gone by then.
    void shutDown();

private:
    QWebEngineProfile* profile_ = nullptr;
    std::optional<bool> sandboxUsable_;
};

}  // namespace vesmira::qt
