// The page module: the web engine behind the PageEngine seam, made by the one function that the
// executable looks up. Built as a library of its own, loaded when a page window is first asked for.
#include "qt/BrowserEngine.h"
#include "qt/BrowserView.h"
#include "qt/PageDrawing.h"
#include "qt/PageEngine.h"
#include "qt/QuietPage.h"

#include <QPointer>
#include <QUrl>

#include <utility>

namespace vesmira::qt {
namespace {

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

class WebPages final : public PageEngine {
public:
    ~WebPages() override { shutDown(); }

    void prepareForPages(QWidget& window) override {
        readyPageDrawing();
        qt::prepareForPages(window);
    }

    void startPageAhead(std::string_view address) override {
        if (!engine_.sandboxUsable()) return;
        readyPageDrawing();
        delete startedAhead_.data();
        startedAhead_ = new QuietPage(&engine_.profile(), nullptr);
        aheadAddress_ = textOf(address);
        startedAhead_->load(QUrl(aheadAddress_));
    }

    // A page started ahead for another address would never show: it goes.
    QWidget* makeBrowser(std::string_view address, const QCursor& cursor, QWidget* parent) override {
        QuietPage* ahead = std::exchange(startedAhead_, nullptr);
        if (ahead && aheadAddress_ != textOf(address)) {
            delete ahead;
            ahead = nullptr;
        }
        return new BrowserView(textOf(address), cursor, engine_, ahead, parent);
    }

    void endPage(QWidget& browser) override { static_cast<BrowserView&>(browser).endPage(); }

    // A page outlives no profile.
    void shutDown() override {
        delete startedAhead_.data();
        engine_.shutDown();
    }

private:
    BrowserEngine engine_;
    QPointer<QuietPage> startedAhead_;
    QString aheadAddress_;
};

}  // namespace
}  // namespace vesmira::qt

extern "C" Q_DECL_EXPORT vesmira::qt::PageEngine* vesmira_make_page_engine() { return new vesmira::qt::WebPages; }
