#include "qt/BrowserEngine.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace vesmira::qt {

BrowserEngine::~BrowserEngine() { shutDown(); }

QWebEngineProfile& BrowserEngine::profile() {
    if (!profile_) {
        // A profile without a storage name is off the record: everything stays in memory.
        profile_ = new QWebEngineProfile();
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->setSpellCheckEnabled(false);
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
