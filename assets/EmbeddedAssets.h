// The asset files that the build embeds into the program, sorted by name
// ("pictures/CloseButtonPicture.jpg", "sounds/ClickSound.wav", "icons/ProgramIcon.ico").
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vesmira::assets {

struct EmbeddedFile {
    std::string_view name;
    std::span<const std::byte> bytes;
};

std::span<const EmbeddedFile> embeddedFiles();

}  // namespace vesmira::assets
