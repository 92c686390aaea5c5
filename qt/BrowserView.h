// The WebBrowser control: a web view at its rectangle under every other control of its window,
// loading its address at once. Where the page asks for the ordinary arrow the control's own
// cursor shows; the page's other pointer shapes (a hand over links, a text beam) stay its own.
#pragma once

#include "catalog/WindowCatalog.h"

#include <QCursor>
#include <QWebEngineView>

namespace vesmira::qt {

class BrowserEngine;

class BrowserView final : public QWebEngineView {
public:
    BrowserView(const WebBrowserProps& props, const QCursor& cursor, BrowserEngine& engine, QWidget* parent);
    // Silences the page and stops its loading at once, before the view itself goes.
    void endPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    QCursor cursor_;
    bool replacingCursor_ = false;
};

}  // namespace vesmira::qt
