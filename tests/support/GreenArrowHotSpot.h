// Where the green arrow's tip lies in its 32x32 picture, as the artwork draws it
// (tools/render-assets.sh). The program reads the hot spot from the CUR file; the tests hold the
// point they expect, so that a file or a reader that moves it is caught.
#pragma once

namespace vesmira::testsupport {

inline constexpr int greenArrowHotSpotX = 8;
inline constexpr int greenArrowHotSpotY = 2;

}  // namespace vesmira::testsupport
