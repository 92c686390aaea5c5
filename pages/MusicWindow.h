// MusicWindow's handlers: the close hint, the minimize button and the close button.
#pragma once

namespace vesmira::MusicWindow {
void onCreated();
void onMinimizeClicked();
void onCloseClicked();
}  // namespace vesmira::MusicWindow
