#include "qt/BrowserEngine.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace vesmira::qt {

BrowserEngine::~BrowserEngine() { shutDown(); }

QWebEngineProfile& BrowserEngine::profile() {
    if (!profile_) {
        // A profile without a storage name is off the record: everything stays in memory.
        profile_ = new QWebEngineProfile();
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->setSpellCheckEnabled(false);
        // The engine would hand an address it cannot load itself (mailto:, any scheme the desktop
        // knows) to the desktop's opener, with an address that the page chose.
        profile_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        profile_->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
        profile_->settings()->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        QObject::connect(profile_, &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
    }
    return *profile_;
}

void BrowserEngine::shutDown() {
    delete profile_;
    profile_ = nullptr;
}

}  // namespace vesmira::qt
