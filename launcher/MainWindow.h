// MainWindow's handlers: the launch buttons, the close button, the online counter.
#pragma once

#include <cstdint>

namespace vesmira::MainWindow {

void onCreated();
void onCloseClicked();
void onAppsClicked();
void onMusicClicked();
void onTvClicked();
void onWeatherClicked();
void onCounterTick();
void onBackgroundMouseDown(std::int32_t x, std::int32_t y, std::int32_t keyState);

}  // namespace vesmira::MainWindow
