// The page module: the web engine behind the PageEngine seam, made by the one function that the
// executable looks up. Built as a library of its own, loaded when a page window is first asked for.
#include "qt/BrowserEngine.h"
#include "qt/BrowserView.h"
#include "qt/GraphicsDriver.h"
#include "qt/PageDrawing.h"
#include "qt/PageEngine.h"

#include <QString>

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

    void readyDrawing() override { readyPageDrawing(); }

    void startEngine() override {
        if (engine_.sandboxUsable()) engine_.profile();
    }

    QWidget* makeBrowser(std::string_view address, const QCursor& cursor, QWidget* parent) override {
        return new BrowserView(textOf(address), cursor, engine_, parent);
    }

    void endPage(QWidget& browser) override { static_cast<BrowserView&>(browser).endPage(); }

    void shutDown() override { engine_.shutDown(); }

private:
    BrowserEngine engine_;
};

}  // namespace
}  // namespace vesmira::qt

extern "C" Q_DECL_EXPORT vesmira::qt::PageEngine* vesmira_make_page_engine() { return new vesmira::qt::WebPages; }

extern "C" Q_DECL_EXPORT void vesmira_load_graphics_driver() { vesmira::qt::loadGraphicsDriver(); }
