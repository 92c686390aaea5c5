// WeatherWindow's one handler: its close button.
#pragma once

namespace vesmira::WeatherWindow {
void onCloseClicked();
}  // namespace vesmira::WeatherWindow
