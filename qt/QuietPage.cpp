#include "qt/QuietPage.h"

#include <QAuthenticator>
#include <QUrl>
#include <QWebEngineFullScreenRequest>

namespace vesmira::qt {
namespace {

// Left as the engine hands it over, the authenticator carries the realm and counts as answered: the
// engine would send an empty user name and password. An empty one cancels the challenge.
void cancel(QAuthenticator* authenticator) { *authenticator = QAuthenticator(); }

}  // namespace

// A permission left unanswered keeps the page waiting for good; a print goes nowhere, since no one
// listens to printRequested.
QuietPage::QuietPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { cancel(authenticator); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) { cancel(authenticator); });
}

// A scheme that the engine does not load itself would go to the desktop's opener. The engine's
// own pages (about:blank, a blob or data frame) stay inside it.
bool QuietPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    static const QStringList insideTheEngine{"http", "https", "about", "blob", "data"};
    return insideTheEngine.contains(url.scheme());
}

}  // namespace vesmira::qt
