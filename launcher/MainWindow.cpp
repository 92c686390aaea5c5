#include "launcher/MainWindow.h"

#include "catalog/NamedControls.h"
#include "ui/Helpers.h"
#include "ui/RuntimeServices.h"

#include <string>

namespace vesmira::MainWindow {

void onCreated() { attachCloseHint(named::mainCloseButton); }
void onCloseClicked() { closeWindowWithSound(WindowId::MainWindow); }
void onAppsClicked() { openWindowWithSound(WindowId::AppCollectionWindow, modal); }
void onMusicClicked() { openWindowWithSound(WindowId::MusicWindow, modeless); }
void onTvClicked() { openWindowWithSound(WindowId::WebTvWindow, modal); }
void onWeatherClicked() { openWindowWithSound(WindowId::WeatherWindow, modeless); }

// The online counter shows a fresh number on every tick, unrelated to the one before.
void onCounterTick() {
    const std::string count = services().integerToText(services().randomInteger());
    services().setLabelText(named::onlineCounterLabel, count);
}

// A press on the background does nothing: the window has no title bar to drag it by.
void onBackgroundMouseDown(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace vesmira::MainWindow
