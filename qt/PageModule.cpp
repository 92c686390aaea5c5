#include "qt/PageModule.h"

#include <QCoreApplication>
#include <QDir>

namespace vesmira::qt {

PageModule::PageModule() : library_(QCoreApplication::applicationDirPath() + QStringLiteral("/" VESMIRA_PAGE_MODULE)) {}

PageModule::~PageModule() {
    if (loading_.joinable()) loading_.join();
}

PageEngine* PageModule::engine() {
    aheadWanted_ = false;
    finishLoading();
    return engine_.get();
}

void PageModule::startEngineAhead(const bool& idle) {
    aheadWanted_ = true;
    const auto startEngine = [this, &idle] {
        finishLoading();
        if (!engine_) return;
        engine_->readyDrawing();
        later(idle, [this] {
            aheadWanted_ = false;
            engine_->startEngine();
        });
    };
    loadThen(receiver_, [this, &idle, startEngine] {
        if (aheadWanted_ && idle) startEngine();
    });
}

void PageModule::loadThen(QObject& context, std::function<void()> then) {
    if (finished_ || libraryLoaded_) {
        QMetaObject::invokeMethod(&context, std::move(then), Qt::QueuedConnection);
        return;
    }
    waiting_.push_back({&context, std::move(then)});
    if (loading_.joinable()) return;
    // Mapping the engine's libraries and the graphics driver takes a while on a cold start; the
    // click sound and the windows go on meanwhile.
    loading_ = std::thread([this] {
        if (library_.load()) {
            if (auto* load = reinterpret_cast<LoadGraphicsDriver*>(library_.resolve(loadGraphicsDriverName))) load();
        }
        QMetaObject::invokeMethod(
            &receiver_, [this] { handOver(); }, Qt::QueuedConnection);
    });
}

// On the UI thread, once the thread has loaded the library.
void PageModule::handOver() {
    libraryLoaded_ = true;
    const std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Waiting& each : waiting) {
        if (each.context) each.then();
    }
}

void PageModule::later(const bool& idle, std::function<void()> step) {
    QMetaObject::invokeMethod(
        &receiver_,
        [this, &idle, step = std::move(step)] {
            if (aheadWanted_ && idle) step();
        },
        Qt::QueuedConnection);
}

// On the UI thread. The library is never unloaded: its code runs until the program ends.
void PageModule::finishLoading() {
    if (finished_) return;
    if (loading_.joinable()) loading_.join();
    finished_ = true;
    if (!library_.isLoaded() && !library_.load()) return;
    if (auto* make = reinterpret_cast<MakePageEngine*>(library_.resolve(makePageEngineName))) engine_.reset(make());
}

void PageModule::shutDown() {
    if (engine_) engine_->shutDown();
}

// Mesa draws on the hardware only through a DRI render node, and NVIDIA's driver only through its
// own device nodes: without either, OpenGL here is software for sure, and pages draw without it.
// The module decides the same way where the environment chooses the drawing.
bool pagesMayDrawThroughOpenGl() {
    const QString chosen = qEnvironmentVariable("QT_QUICK_BACKEND");
    if (!chosen.isEmpty() || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return chosen != u"software";
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty() ||
           !QDir(QStringLiteral("/dev")).entryList({QStringLiteral("nvidia[0-9]*")}, QDir::System).isEmpty();
}

}  // namespace vesmira::qt
