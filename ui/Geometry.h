// Where a window's controls are made and what of them shows: the build order (parents first,
// each control over the siblings made before it) and each control's visible rectangle.
#pragma once

#include "catalog/WindowCatalog.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vesmira {

// Parents before their children; siblings from the lowest to the topmost, so that painting in
// this order draws every control over what lies under it.
std::vector<std::size_t> buildOrder(const WindowEntry& entry);

// The control's rectangle in window coordinates.
Rect windowRect(const WindowEntry& entry, std::size_t control);

// The part of the control that shows: cut at every ancestor's edges and at the window's.
// Empty (zero width or height) where nothing of it shows.
Rect visibleRect(const WindowEntry& entry, std::size_t control);

// The topmost shown control at a window point, as painting in build order leaves it; nullopt
// where no control shows there. A Timer is never shown.
std::optional<std::size_t> topmostControlAt(const WindowEntry& entry, std::int32_t x, std::int32_t y);

// A TransparentLabel lets the pointer through: clicks and the cursor belong to whatever lies
// beneath it. Every other shown control takes the pointer where it shows.
constexpr bool takesPointer(ControlKind kind) { return kind != ControlKind::TransparentLabel; }

// The control that takes the pointer at a window point: the topmost shown one that takes it.
std::optional<std::size_t> pointerTargetAt(const WindowEntry& entry, std::int32_t x, std::int32_t y);

Rect intersect(const Rect& a, const Rect& b);
constexpr bool isEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }
constexpr bool contains(const Rect& r, std::int32_t x, std::int32_t y) {
    return x >= r.left && x < r.right() && y >= r.top && y < r.bottom();
}

}  // namespace vesmira
