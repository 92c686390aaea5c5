// The controls that handlers reach by name. Each name is spelled once, here: the catalog's row
// for the control and the handler that names it both use the constant.
#pragma once

#include "catalog/WindowCatalog.h"

namespace vesmira::named {

inline constexpr ControlRef mainCloseButton{WindowId::MainWindow, "图形按钮7"};
inline constexpr ControlRef onlineCounterLabel{WindowId::MainWindow, "透明标签2"};
inline constexpr ControlRef musicCloseButton{WindowId::MusicWindow, "图形按钮7"};
inline constexpr ControlRef qqToolsCloseButton{WindowId::QqToolsWindow, "图形按钮1"};

}  // namespace vesmira::named
