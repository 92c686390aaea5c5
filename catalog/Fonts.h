// The four fonts of the catalog, as Windows logical-font records.
#pragma once

#include "catalog/WindowCatalog.h"

namespace vesmira::fonts {

// Every title, caption and line of text but the online counter.
inline constexpr FontRecord labelFont{.face = "微软雅黑", .height = -12, .weight = 400, .pitchAndFamily = 0x22};
// MainWindow's online counter.
inline constexpr FontRecord counterFont{.face = "宋体", .height = -12, .weight = 400, .pitchAndFamily = 0x02};
// MusicWindow's logo, "音乐" and "FM".
inline constexpr FontRecord musicLogoFont{.face = "微软雅黑", .height = -29, .weight = 700, .pitchAndFamily = 0x22};
inline constexpr FontRecord fmLogoFont{.face = "微软雅黑", .height = -32, .weight = 700, .pitchAndFamily = 0x22};

}  // namespace vesmira::fonts
