// The ten window entries, each defined in the file of its window.
#pragma once

#include "catalog/WindowCatalog.h"

namespace vesmira::entries {

const WindowEntry& mainWindow();
const WindowEntry& weatherWindow();
const WindowEntry& musicWindow();
const WindowEntry& qqToolsWindow();
const WindowEntry& funnyPicturesWindow();
const WindowEntry& recipesWindow();
const WindowEntry& offroadGameWindow();
const WindowEntry& zombieGameWindow();
const WindowEntry& webTvWindow();
const WindowEntry& appCollectionWindow();

}  // namespace vesmira::entries
