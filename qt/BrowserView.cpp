#include "qt/BrowserView.h"

#include "qt/BrowserEngine.h"

#include <QChildEvent>
#include <QOpenGLWidget>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace vesmira::qt {

BrowserView::BrowserView(const WebBrowserProps& props, const QCursor& cursor, BrowserEngine& engine,
                         QWidget* parent)
    : QWidget(parent),
      address_(QString::fromUtf8(props.address.data(), static_cast<qsizetype>(props.address.size()))),
      cursor_(cursor),
      engine_(engine) {
    setCursor(cursor_);
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    watchCursor(view_);
    // The window is shown right after its controls are made; the engine starts and the page
    // loads on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] { startPage(); });
}

void BrowserView::startPage() {
    if (ended_ || !view_) return;
    // The base page opens no window for a page's request for one: it returns none.
    auto* page = new QWebEnginePage(&engine_.profile(), view_);
    view_->setPage(page);
    page->load(QUrl(address_));
    view_->show();
}

void BrowserView::endPage() {
    ended_ = true;
    if (!view_) return;
    if (QWebEnginePage* shown = view_->page()) {
        shown->setAudioMuted(true);
        shown->triggerAction(QWebEnginePage::Stop);
    }
}

void BrowserView::resizeEvent(QResizeEvent*) {
    if (view_) view_->setGeometry(rect());
}

void BrowserView::watchCursor(QObject* drawn) {
    drawn->installEventFilter(this);
    if (drawn->isWidgetType()) static_cast<QWidget*>(drawn)->setCursor(cursor_);
}

// The engine draws the page into a child widget of the view and sets the page's cursor on it.
bool BrowserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) watchCursor(child);
    } else if (event->type() == QEvent::CursorChange && !replacingCursor_ && watched->isWidgetType()) {
        auto* drawn = static_cast<QWidget*>(watched);
        if (drawn->cursor().shape() == Qt::ArrowCursor && cursor_.shape() != Qt::ArrowCursor) {
            replacingCursor_ = true;
            drawn->setCursor(cursor_);
            replacingCursor_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void prepareForPages(QWidget& window) {
    auto* marker = new QOpenGLWidget(&window);
    marker->setGeometry(0, 0, 1, 1);
    marker->hide();
}

}  // namespace vesmira::qt
