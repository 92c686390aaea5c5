// The page of every WebBrowser control: it asks the user nothing and reaches nothing outside its
// view. Where the engine would put up a dialog (an alert, a question, a prompt, a file chooser, a
// user name and password) or ask for a permission (location, notifications, camera, microphone,
// the screen) or for full screen, the page is answered "no" at once; a print does nothing; and it
// goes nowhere but to web addresses.
#pragma once

#include <QWebEnginePage>

namespace vesmira::qt {

class QuietPage final : public QWebEnginePage {
public:
    QuietPage(QWebEngineProfile* profile, QObject* parent);

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace vesmira::qt
