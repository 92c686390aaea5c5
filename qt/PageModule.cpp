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

void PageModule::startEngineAhead() {
    aheadWanted_ = true;
    const auto startAhead = [this] {
        if (!aheadWanted_) return;
        aheadWanted_ = false;
        finishLoading();
        if (engine_) engine_->startEngineAhead();
    };
    if (finished_ || loading_.joinable()) {
        QMetaObject::invokeMethod(&receiver_, startAhead, Qt::QueuedConnection);
        return;
    }
    // Mapping the engine's libraries takes a while on a cold start; the click sound and the
    // windows go on meanwhile.
    loading_ = std::thread([this, startAhead] {
        library_.load();
        QMetaObject::invokeMethod(&receiver_, startAhead, Qt::QueuedConnection);
    });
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
