// The artwork decoded on the Linux side, to compare with what the program shows on the screen.
#pragma once

#include "WineSession.h"

#include <string>
#include <vector>

namespace vesmira::wine {

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
    // The colour that a stretch to `w` x `h` puts at (x, y), taken at the nearest source pixel.
    Rgb stretchedAt(int x, int y, int w, int h) const { return at(x * width / w, y * height / h); }
};

// Loads assets/pictures/<name>.jpg from the source tree; fails the test where it cannot.
Picture loadPicture(const std::string& name);

}  // namespace vesmira::wine
