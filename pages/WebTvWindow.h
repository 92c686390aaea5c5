// WebTvWindow's handlers: the minimize button and the close button.
#pragma once

namespace vesmira::WebTvWindow {
void onMinimizeClicked();
void onCloseClicked();
}  // namespace vesmira::WebTvWindow
