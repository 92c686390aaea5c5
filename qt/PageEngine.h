// What the executable asks of its page module. Everything of the web engine, Qt Quick and
// OpenGL lives in the module, which the executable loads only when a page window is first asked
// for: a launcher with no page open maps none of it, nor the graphics driver that it brings.
#pragma once

#include <string_view>

class QCursor;
class QWidget;

namespace vesmira::qt {

class PageEngine {
public:
    virtual ~PageEngine() = default;
    // Makes a window that is to hold a page ready for it, before the window is first shown.
    virtual void prepareForPages(QWidget& window) = 0;
    // Ahead of a page window, so that its page starts at once when it shows: decides how pages
    // draw (which loads the graphics driver), then starts the engine. (A page itself loaded ahead,
    // without its view, would see a window of no size while it loads.)
    virtual void readyDrawing() = 0;
    virtual void startEngine() = 0;
    // A WebBrowser control showing the page at the address, under its window's other controls.
    virtual QWidget* makeBrowser(std::string_view address, const QCursor& cursor, QWidget* parent) = 0;
    // Silences the page of a browser made here and stops its loading at once, before it goes.
    virtual void endPage(QWidget& browser) = 0;
    // Drops the engine's profile; every browser must be gone by then.
    virtual void shutDown() = 0;
};

// The module's exported functions, by these names: a new engine, owned by the caller (on the UI
// thread); and the graphics driver mapped ahead of the engine's first need (on any thread).
using MakePageEngine = PageEngine*();
inline constexpr char makePageEngineName[] = "vesmira_make_page_engine";
using LoadGraphicsDriver = void();
inline constexpr char loadGraphicsDriverName[] = "vesmira_load_graphics_driver";

}  // namespace vesmira::qt
