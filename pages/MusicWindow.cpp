#include "pages/MusicWindow.h"

#include "ui/Helpers.h"

namespace vesmira::MusicWindow {
void onCreated() { attachCloseHint(WindowId::MusicWindow, "图形按钮7"); }
void onMinimizeClicked() { minimizeWindow(WindowId::MusicWindow); }
void onCloseClicked() { closeWindowWithSound(WindowId::MusicWindow); }
}  // namespace vesmira::MusicWindow
