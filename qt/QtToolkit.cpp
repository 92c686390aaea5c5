#include "qt/QtToolkit.h"

#include "qt/QtWindow.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace vesmira::qt {

QtToolkit::QtToolkit() = default;

QtToolkit::~QtToolkit() = default;

std::unique_ptr<NativeWindow> QtToolkit::makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                                    ToolkitEvents& events) {
    return std::make_unique<QtWindow>(*this, entry, instance, events);
}

// Each wake ends every running loop; each looks at its own flag and goes on if it is not set.
void QtToolkit::runUntil(const bool& finished) {
    while (!finished) {
        QEventLoop loop;
        loops_.push_back(&loop);
        loop.exec();
        loops_.pop_back();
    }
}

void QtToolkit::wake() {
    for (QEventLoop* loop : loops_) loop->exit();
}

// Painting and timers go on; the pointer, the keyboard and the system's close requests wait in
// Qt's queue until the handler that paused has ended (Qt's X connection counts WM_DELETE_WINDOW
// as user input).
void QtToolkit::pause(std::int32_t milliseconds) {
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(milliseconds);
    const bool pausedAlready = std::exchange(pausing_, true);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    pausing_ = pausedAlready;
}

// Only a window with a browser needs anything ahead: the page module and its engine.
void QtToolkit::prepareWindow(const WindowEntry& entry) {
    if (entry.showsPages()) {
        pages_.startEngineAhead(pausing_);
    }
}

void QtToolkit::playSound(SoundData sound) { sound_.play(sound); }

std::int32_t QtToolkit::randomInteger() { return random_.next(); }

// The core has closed every window: their widgets and pages go now, then the engine's profile,
// so that no engine process outlives the program once main returns.
void QtToolkit::exitProgram() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pages_.shutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vesmira::qt
