/*
 * Orders the controls depth-first from the roots. Siblings and roots are taken from the highest
 * index down, so a lower index is painted later and lies on top. Visible rectangles add up the
 * ancestors' offsets, then clip to each ancestor and to the window. Hit tests walk the order
 * backwards.
 */
#include "ui/Geometry.h"

#include <algorithm>

namespace vesmira {
namespace {

void appendWithChildren(const WindowEntry& entry, std::size_t control, std::vector<std::size_t>& order) {
    order.push_back(control);
    // Children are taken from the highest index down, as roots are in buildOrder.
    for (std::size_t i = entry.controls.size(); i-- > 0;) {
        if (entry.parentIndex(i) == control) appendWithChildren(entry, i, order);
    }
}

// The topmost shown control at the point among those of the kinds that `counts`.
template <class Counts>
std::optional<std::size_t> topmostAt(const WindowEntry& entry, std::int32_t x, std::int32_t y, Counts counts) {
    const std::vector<std::size_t> order = buildOrder(entry);
    // Walking backwards, the first match is the control painted last, and so the one on top.
    for (auto control = order.rbegin(); control != order.rend(); ++control) {
        const ControlEntry& shown = entry.controls[*control];
        if (shown.visible && counts(shown.kind()) && contains(visibleRect(entry, *control), x, y)) return *control;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::size_t> buildOrder(const WindowEntry& entry) {
    std::vector<std::size_t> order;
    order.reserve(entry.controls.size());
    // Example: roots 0 and 1, with 2 a child of 0, give the order 1, 0, 2.
    for (std::size_t i = entry.controls.size(); i-- > 0;) {
        if (!entry.parentIndex(i)) appendWithChildren(entry, i, order);
    }
    return order;
}

Rect intersect(const Rect& a, const Rect& b) {
    const std::int32_t left = std::max(a.left, b.left);
    const std::int32_t top = std::max(a.top, b.top);
    const std::int32_t right = std::min(a.right(), b.right());
    const std::int32_t bottom = std::min(a.bottom(), b.bottom());
    // Disjoint rectangles keep the larger left and top with zero size. For {0,0,10,10} and
    // {20,0,5,5} the right edge is 10, so the width is max(0, 10 − 20) = 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Rect windowRect(const WindowEntry& entry, std::size_t control) {
    Rect rect = entry.controls[control].rect;
    // Only the offsets add up, since each rect is relative to its parent, and the size stays the
    // control's own.
    for (auto parent = entry.parentIndex(control); parent; parent = entry.parentIndex(*parent)) {
        rect.left += entry.controls[*parent].rect.left;
        rect.top += entry.controls[*parent].rect.top;
    }
    return rect;
}

Rect visibleRect(const WindowEntry& entry, std::size_t control) {
    Rect visible = intersect(windowRect(entry, control), {0, 0, entry.width, entry.height});
    for (auto parent = entry.parentIndex(control); parent; parent = entry.parentIndex(*parent)) {
        visible = intersect(visible, windowRect(entry, *parent));
    }
    return visible;
}

std::optional<std::size_t> topmostControlAt(const WindowEntry& entry, std::int32_t x, std::int32_t y) {
    return topmostAt(entry, x, y, [](ControlKind) { return true; });
}

std::optional<std::size_t> pointerTargetAt(const WindowEntry& entry, std::int32_t x, std::int32_t y) {
    // A TransparentLabel fails takesPointer, so the search goes on to whatever shows beneath it.
    return topmostAt(entry, x, y, takesPointer);
}

}  // namespace vesmira
