// Finds each shared resource among the files that the build embedded.
#include "ui/Resources.h"

#include "assets/EmbeddedAssets.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace vesmira {
namespace {

Bytes embedded(std::string_view name) {
    const auto files = assets::embeddedFiles();
    // Binary search by name needs embeddedFiles() sorted by name. lower_bound yields the first
    // name not less than the one sought, hence the exact-match check in the assert.
    const auto found = std::ranges::lower_bound(files, name, {}, &assets::EmbeddedFile::name);
    assert(found != files.end() && found->name == name && "every resource is embedded");
    return found->bytes;
}

}  // namespace

SoundData clickSound() { return embedded("sounds/ClickSound.wav"); }
SoundData closeSound() { return embedded("sounds/CloseSound.wav"); }
Bytes programIconData() { return embedded("icons/ProgramIcon.ico"); }
Bytes greenArrowCursorData() { return embedded("icons/GreenArrowCursor.cur"); }

// The path is the picture's catalog name under pictures/ with .jpg appended, so a name X becomes
// pictures/X.jpg.
Bytes pictureData(Picture picture) { return embedded("pictures/" + std::string(pictureInfo(picture).name) + ".jpg"); }

}  // namespace vesmira
