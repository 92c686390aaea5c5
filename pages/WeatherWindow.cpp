/*
 * Closes WeatherWindow, with its sound, through the shared helper.
 */
#include "pages/WeatherWindow.h"

#include "ui/Helpers.h"

namespace vesmira::WeatherWindow {
void onCloseClicked() { closeWindowWithSound(WindowId::WeatherWindow); }
}  // namespace vesmira::WeatherWindow
