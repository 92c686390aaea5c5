#include "qt/QuietPage.h"

#include <QUrl>

namespace vesmira::qt {

QuietPage::QuietPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

// A scheme that the engine does not load itself would go to the desktop's opener. The engine's
// own pages (about:blank, a blob or data frame) stay inside it.
bool QuietPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    static const QStringList insideTheEngine{"http", "https", "about", "blob", "data"};
    return insideTheEngine.contains(url.scheme());
}

}  // namespace vesmira::qt
