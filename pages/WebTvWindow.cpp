/*
 * Passes WebTvWindow's minimize and close buttons to the shared helpers under its own WindowId.
 */
#include "pages/WebTvWindow.h"

#include "ui/Helpers.h"

namespace vesmira::WebTvWindow {
void onMinimizeClicked() { minimizeWindow(WindowId::WebTvWindow); }
void onCloseClicked() { closeWindowWithSound(WindowId::WebTvWindow); }
}  // namespace vesmira::WebTvWindow
