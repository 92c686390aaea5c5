// Sound from memory, started and left to play on its own; silent where nothing can play.
#pragma once

#include "ui/RuntimeServices.h"

namespace vesmira::win32 {
void playSoundFromMemory(SoundData sound);
}  // namespace vesmira::win32
