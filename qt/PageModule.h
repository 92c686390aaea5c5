// Finds the page module beside the executable and loads it on first need, on a thread of its own
// so that the UI thread goes on meanwhile: a page window loads it after its first frame; a
// modeless open, which waits 200 ms for its click sound, loads it (and the graphics driver) in
// that pause, then readies the drawing and starts the engine on the UI thread as far as the pause
// leaves time. Where the module cannot be loaded there are no pages, and nothing is said.
#pragma once

#include "qt/PageEngine.h"

#include <QLibrary>
#include <QObject>

#include <QPointer>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace vesmira::qt {

class PageModule {
public:
    PageModule();
    ~PageModule();
    PageModule(const PageModule&) = delete;
    PageModule& operator=(const PageModule&) = delete;

    // The module's engine, loaded now where it is not yet; null where it cannot be loaded.
    PageEngine* engine();
    // The engine if the module has been loaded, without loading it.
    PageEngine* loadedEngine() { return engine_.get(); }
    // Starts the engine ahead of a page window, without holding the UI thread while the module
    // loads. Each step on the UI thread begins only while `idle` holds; one that does not fit
    // comes with the window, after its first frame. A window that asks for the engine first takes
    // over: the start ahead is dropped.
    void startEngineAhead(const bool& idle);
    // Loads the module on the thread, where no load has begun, then runs `then` on the UI thread,
    // unless `context` has gone by then. `then` asks for the engine itself.
    void loadThen(QObject& context, std::function<void()> then);
    void shutDown();

private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> then;
    };

    void finishLoading();
    void handOver();
    // Runs the step on a later turn of the event loop, if a start ahead is still wanted then.
    void later(const bool& idle, std::function<void()> step);

    QLibrary library_;
    std::unique_ptr<PageEngine> engine_;
    std::thread loading_;
    bool finished_ = false;
    bool libraryLoaded_ = false;    // the thread has loaded (or failed to load) the library
    std::vector<Waiting> waiting_;  // for the thread's load
    bool aheadWanted_ = false;
    QObject receiver_;  // where the loading thread reports back, on the UI thread
};

// Whether a window that is to hold a page must be made for OpenGL before its first show (or Qt
// re-creates its native window later). Decided without loading the module or a driver, so that
// the window shows at once where the answer is no.
bool pagesMayDrawThroughOpenGl();

}  // namespace vesmira::qt
