#include "qt/BrowserView.h"

#include "qt/BrowserEngine.h"
#include "qt/QuietPage.h"

#include <QChildEvent>
#include <QDialog>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWindow>

namespace vesmira::qt {

BrowserView::BrowserView(const QString& address, const QCursor& cursor, BrowserEngine& engine, QWidget* parent)
    : QWidget(parent), address_(address), cursor_(cursor), engine_(engine) {
    setCursor(cursor_);
}

// The window's first frame, its frame pictures, title and buttons, goes to the screen first; the
// web view, the engine and the page follow on the next turn of the event loop, since starting the
// engine holds the program up for a while. A web view that existed when its window showed would
// also make a page of its own and start the engine inside that show.
void BrowserView::paintEvent(QPaintEvent*) {
    if (pageRequested_) return;
    pageRequested_ = true;
    QTimer::singleShot(0, this, [this] { startPage(); });
}

void BrowserView::startPage() {
    if (ended_ || !engine_.sandboxUsable()) return;
    // Made after its window has shown, the view stays hidden until it has its page.
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setGeometry(rect());
    watchCursor(view_);
    // The base page opens no window for a page's request for one: it returns none.
    auto* page = new QuietPage(&engine_.profile(), view_);
    view_->setPage(page);
    page->load(QUrl(address_));
    view_->show();
    // The engine also sets the page's cursor straight on the native window, past the widgets.
    if (QWindow* shownIn = window()->windowHandle(); shownIn && cursor_.shape() != Qt::ArrowCursor) {
        shownIn->installEventFilter(this);
    }
}

bool BrowserView::pointerIsOver() const {
    for (QWidget* under = window()->childAt(window()->mapFromGlobal(QCursor::pos())); under;
         under = under->parentWidget()) {
        if (under == this) return true;
    }
    return false;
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

// The engine's view puts up a dialog of its own, with no way to turn it off, for a page's colour
// input: it is polished just before it would show, and goes off the screen and away unanswered.
void BrowserView::refuseDialog(QObject* watched) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog) return;
    dialog->setAttribute(Qt::WA_DontShowOnScreen);
    dialog->setWindowModality(Qt::NonModal);
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

// The engine draws the page into a child widget of the view; the page's ordinary arrow reaches the
// native window, where the control's own cursor takes its place while the pointer is over it.
bool BrowserView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) refuseDialog(watched);
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) watchCursor(child);
    } else if (event->type() == QEvent::CursorChange && !replacingCursor_ && watched == window()->windowHandle()) {
        auto* shownIn = static_cast<QWindow*>(watched);
        if (shownIn->cursor().shape() == Qt::ArrowCursor && pointerIsOver()) {
            replacingCursor_ = true;
            shownIn->setCursor(cursor_);
            replacingCursor_ = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vesmira::qt
