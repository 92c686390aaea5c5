// The catalog in catalog order, and the look-ups on it.
#include "catalog/WindowCatalog.h"

#include "catalog/entries/Entries.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace vesmira {

// Built once, on the first call, as a function-local static and kept for the whole run, so the
// returned span never dangles. It copies each window's entry in WindowId order, and catalogEntry
// indexes by that order.
std::span<const WindowEntry> windowCatalog() {
    static const std::array<WindowEntry, windowCount> catalog{
        entries::mainWindow(),          entries::weatherWindow(),       entries::musicWindow(),
        entries::qqToolsWindow(),       entries::funnyPicturesWindow(), entries::recipesWindow(),
        entries::offroadGameWindow(),   entries::zombieGameWindow(),    entries::webTvWindow(),
        entries::appCollectionWindow(),
    };
    return catalog;
}

const WindowEntry& catalogEntry(WindowId id) {
    const WindowEntry& entry = windowCatalog()[static_cast<std::size_t>(id)];
    // Checks the catalog order against the enum; the check is compiled out under NDEBUG.
    assert(entry.id == id);
    return entry;
}

std::optional<std::size_t> WindowEntry::indexOf(std::string_view controlName) const {
    // A linear search on the name. If names repeat, the first control, which is the topmost, wins.
    const auto found = std::ranges::find(controls, controlName, &ControlEntry::name);
    if (found == controls.end()) return std::nullopt;
    return static_cast<std::size_t>(found - controls.begin());
}

const ControlEntry& WindowEntry::control(std::string_view controlName) const {
    const auto index = indexOf(controlName);
    assert(index && "the control belongs to this window");
    return controls[*index];
}

std::optional<std::size_t> WindowEntry::parentIndex(std::size_t control) const {
    const std::string_view parent = controls[control].parent;
    // A parent name that no control has also yields nullopt, so it looks the same as lying on the
    // window.
    if (parent.empty()) return std::nullopt;
    return indexOf(parent);
}

bool WindowEntry::showsPages() const {
    return std::ranges::any_of(controls,
                               [](const ControlEntry& each) { return each.kind() == ControlKind::WebBrowser; });
}

}  // namespace vesmira
