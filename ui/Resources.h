// The resources that windows and helpers share, built into the program: the two sounds, the
// close hint, the cursor, the icon and every picture. Nothing is read from a file at run time.
#pragma once

#include "catalog/Pictures.h"
#include "ui/ByteReader.h"
#include "ui/RuntimeServices.h"

#include <string_view>

namespace vesmira {

SoundData clickSound();  // WAV, played by every launch button
SoundData closeSound();  // WAV, played by every close button

inline constexpr std::string_view closeHint = "关闭";

Bytes pictureData(Picture picture);  // JPEG
Bytes programIconData();             // ICO, one 48x48 image
Bytes greenArrowCursorData();        // CUR, one 32x32 image with its hot spot

}  // namespace vesmira
