#include "qt/BrowserEngine.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::qt {

BrowserEngine::~BrowserEngine() { shutDown(); }

// The sandbox puts each page into user, process and network namespaces of its own. Where a user
// may make none, Qt's engine would quietly run pages with its system-call filter alone; the
// program shows no page instead. Without the sandbox (root, or a user who turned it off) the
// question does not arise.
bool BrowserEngine::sandboxUsable() {
    if (!sandboxUsable_) {
        bool usable = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
        if (!usable) {
            const pid_t probe = fork();
            if (probe == 0) _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
            int status = 0;
            usable = probe > 0 && waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        sandboxUsable_ = usable;
    }
    return *sandboxUsable_;
}

QWebEngineProfile& BrowserEngine::profile() {
    if (!profile_) {
        // A profile without a storage name is off the record: everything stays in memory.
        profile_ = new QWebEngineProfile();
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        // Left to itself the memory cache grows to 2% of the machine's memory, up to 50 MB, in the
        // launcher's own process; a page window opens its page afresh and needs little of it.
        profile_->setHttpCacheMaximumSize(10 * 1024 * 1024);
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
