#include "qt/PageModule.h"

#include <QCoreApplication>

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
    if (finished_ || loading_.joinable()) {
        later(idle, startEngine);
        return;
    }
    // Mapping the engine's libraries and the graphics driver takes a while on a cold start; the
    // click sound and the windows go on meanwhile.
    loading_ = std::thread([this, &idle, startEngine] {
        if (library_.load()) {
            if (auto* load = reinterpret_cast<LoadGraphicsDriver*>(library_.resolve(loadGraphicsDriverName))) load();
        }
        later(idle, startEngine);
    });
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

}  // namespace vesmira::qt
