// The WebBrowser control: a web view at its rectangle under every other control of its window,
// loading its address as soon as the window has shown, so that starting the engine never holds
// the window back. Where the page asks for the ordinary arrow the control's own cursor shows; the
// page's other pointer shapes (a hand over links, a text beam) stay its own. A dialog that the
// engine's view would put up (the colour chooser) never shows.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QWebEngineView;

namespace vesmira::qt {

class BrowserEngine;

class BrowserView final : public QWidget {
public:
    BrowserView(const QString& address, const QCursor& cursor, BrowserEngine& engine, QWidget* parent);
    // Silences the page and stops its loading at once, before the view itself goes.
    void endPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startPage();
    void watchCursor(QObject* drawn);
    void refuseDialog(QObject* watched);
    bool pointerIsOver() const;

    QString address_;
    QCursor cursor_;
    BrowserEngine& engine_;
    QPointer<QWebEngineView> view_;
    bool pageRequested_ = false;
    bool ended_ = false;
    bool replacingCursor_ = false;
};

}  // namespace vesmira::qt
