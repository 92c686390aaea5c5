// The part of the browser's child window that shows. The browser lies under every other control;
// its window keeps only the parts that no control above it covers, so that the window paints the
// frame there; above a TransparentLabel only the glyphs are cut out, and the page shows around and
// between them.
#pragma once

#include "catalog/WindowCatalog.h"
#include "win32/Fonts.h"
#include "win32/WinApi.h"

namespace vesmira::win32 {

// In the browser's own coordinates; the caller owns the region. It comes from the catalog, so
// that it is in place before the control first draws.
HRGN browserShape(const WindowEntry& entry, std::size_t browser, FontCache& fonts);

}  // namespace vesmira::win32
