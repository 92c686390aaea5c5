#include "qt/BrowserView.h"

#include "qt/BrowserEngine.h"

#include <QChildEvent>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace vesmira::qt {

BrowserView::BrowserView(const WebBrowserProps& props, const QCursor& cursor, BrowserEngine& engine,
                         QWidget* parent)
    : QWebEngineView(parent), cursor_(cursor) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(cursor_);
    // The base page opens no window for a page's request for one: it returns none.
    auto* page = new QWebEnginePage(&engine.profile(), this);
    setPage(page);
    page->load(QUrl(QString::fromUtf8(props.address.data(), static_cast<qsizetype>(props.address.size()))));
}

void BrowserView::endPage() {
    if (QWebEnginePage* shown = page()) {
        shown->setAudioMuted(true);
        shown->triggerAction(QWebEnginePage::Stop);
    }
}

// The engine draws the page into a child widget of its own and sets the page's cursor on it.
void BrowserView::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
        static_cast<QWidget*>(event->child())->setCursor(cursor_);
    }
    QWebEngineView::childEvent(event);
}

bool BrowserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::CursorChange && !replacingCursor_ && watched->isWidgetType()) {
        auto* drawn = static_cast<QWidget*>(watched);
        if (drawn->cursor().shape() == Qt::ArrowCursor && cursor_.shape() != Qt::ArrowCursor) {
            replacingCursor_ = true;
            drawn->setCursor(cursor_);
            replacingCursor_ = false;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

}  // namespace vesmira::qt
