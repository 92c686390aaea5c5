// What a window should show, worked out from its catalog entry alone: which control lies on top
// at each point, where the pointer lands, and the colour expected there (a picture at its own size
// or stretched, a button's picture cut at its edges, or the test page's self-describing pixel).
#pragma once

#include "catalog/WindowCatalog.h"
#include "tests/linux/support/XSession.h"
#include "ui/Geometry.h"

#include <QImage>

#include <cstddef>
#include <map>
#include <optional>

namespace vesmira::linuxtest {

inline constexpr int windowLeft = 50;  // every window opens at its stored position
inline constexpr int windowTop = 50;

// The colour of the test page at a browser point.
Rgb pageColour(int browserX, int browserY);
// The embedded picture, decoded; scaled smoothly to a size when asked.
const QImage& decodedPicture(Picture picture);
QImage scaledPicture(Picture picture, int width, int height);
Rgb colourAt(const QImage& image, int x, int y);

struct WindowPoint {
    int x = 0, y = 0;
};

class Scene {
public:
    explicit Scene(const WindowEntry& entry);

    const WindowEntry& entry() const { return entry_; }
    // The topmost drawn control at a window point.
    std::optional<std::size_t> drawnAt(int x, int y) const { return topmostControlAt(entry_, x, y); }
    // The control that the pointer reaches there: TransparentLabels let it through.
    std::optional<std::size_t> pointerTargetAt(int x, int y) const { return vesmira::pointerTargetAt(entry_, x, y); }
    // A window point where the control takes the pointer, as near its visible middle as can be.
    std::optional<WindowPoint> pointOn(std::size_t control) const;
    std::optional<WindowPoint> pointOn(std::string_view control) const { return pointOn(*entry_.indexOf(control)); }
    // The colour expected at a window point, or nullopt where a label's text may lie or nothing
    // known is drawn. `faces` gives buttons that show another picture than their normal one.
    // Seen through the TransparentLabels, it is the colour around and between their glyphs.
    std::optional<Rgb> expectedAt(int x, int y, const std::map<std::size_t, Picture>& faces = {},
                                  bool throughTransparentLabels = false) const;

private:
    const WindowEntry& entry_;
    std::map<std::size_t, QImage> stretched_;
};

}  // namespace vesmira::linuxtest
