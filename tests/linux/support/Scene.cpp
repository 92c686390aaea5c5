/*
 * Computes expected pixels from catalog entries alone. Pictures are decoded once into a static
 * cache, and stretched pictures are scaled once per Scene. expectedAt then takes the colour from
 * whichever control lies on top at a point.
 */
#include "tests/linux/support/Scene.h"

#include "ui/Resources.h"

#include <array>
#include <cmath>

namespace vesmira::linuxtest {

Rgb pageColour(int browserX, int browserY) {
    // Red and green carry the low bytes of x and y, and blue packs their high bits into its upper
    // and lower four bits: at (300, 100) the colour is (44, 100, 16).
    return {browserX & 255, browserY & 255, ((browserX >> 8) << 4) | (browserY >> 8)};
}

const QImage& decodedPicture(Picture picture) {
    // The cache is indexed by the Picture value. A null slot means not decoded yet, so a picture
    // that fails to decode is tried again on each call.
    static std::array<QImage, pictureTable.size() + 1> decoded;
    QImage& slot = decoded[static_cast<std::size_t>(picture)];
    if (slot.isNull()) {
        const Bytes bytes = pictureData(picture);
        slot = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "JPG")
                   .convertToFormat(QImage::Format_RGB32);
    }
    return slot;
}

QImage scaledPicture(Picture picture, int width, int height) {
    return decodedPicture(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Rgb colourAt(const QImage& image, int x, int y) {
    const QRgb value = image.pixel(x, y);
    return {qRed(value), qGreen(value), qBlue(value)};
}

Scene::Scene(const WindowEntry& entry) : entry_(entry) {
    for (std::size_t i = 0; i < entry.controls.size(); ++i) {
        const ControlEntry& control = entry.controls[i];
        // Stretched pictures are scaled here once, keyed by control index, so expectedAt reads
        // their pixels without rescaling.
        if (control.kind() == ControlKind::PictureBox && control.as<PictureBoxProps>().mode == PictureMode::stretched) {
            stretched_[i] = scaledPicture(control.as<PictureBoxProps>().picture, control.rect.width, control.rect.height);
        }
    }
}

std::optional<WindowPoint> Scene::pointOn(std::size_t control) const {
    const Rect visible = visibleRect(entry_, control);
    if (isEmpty(visible)) return std::nullopt;
    const int middleX = visible.left + visible.width / 2;
    const int middleY = visible.top + visible.height / 2;
    std::optional<WindowPoint> best;
    int bestDistance = 0;
    for (int y = visible.top; y < visible.bottom(); ++y) {
        for (int x = visible.left; x < visible.right(); ++x) {
            if (pointerTargetAt(x, y) != control) continue;
            const int away = std::abs(x - middleX) + std::abs(y - middleY);
            // Distance is Manhattan, and strict less-than keeps the first point found in row order
            // among equally near ones. In a 10x4 visible rect at (0, 0), the middle (5, 2) wins
            // when the pointer reaches it.
            if (!best || away < bestDistance) {
                best = WindowPoint{x, y};
                bestDistance = away;
            }
        }
    }
    return best;
}

std::optional<Rgb> Scene::expectedAt(int x, int y, const std::map<std::size_t, Picture>& faces,
                                     bool throughTransparentLabels) const {
    // Beneath the TransparentLabels lies the topmost control that the pointer reaches.
    const auto top = throughTransparentLabels ? pointerTargetAt(x, y) : drawnAt(x, y);
    if (!top) {
        // The bare window background is predictable only when the entry sets its own colour.
        if (entry_.background.isDefault) return std::nullopt;
        return Rgb{entry_.background.red, entry_.background.green, entry_.background.blue};
    }
    const ControlEntry& control = entry_.controls[*top];
    const Rect placed = windowRect(entry_, *top);
    // Picture and page colours are read in the control's own coordinates.
    const int localX = x - placed.left;
    const int localY = y - placed.top;
    switch (control.kind()) {
    case ControlKind::PictureBox: {
        const auto& box = control.as<PictureBoxProps>();
        if (box.mode == PictureMode::ownSize) return colourAt(decodedPicture(box.picture), localX, localY);
        return colourAt(stretched_.at(*top), localX, localY);
    }
    case ControlKind::ImageButton: {
        const auto face = faces.find(*top);
        const Picture shown = face != faces.end() ? face->second : control.as<ImageButtonProps>().normal;
        return colourAt(decodedPicture(shown), localX, localY);
    }
    case ControlKind::WebBrowser:
        return pageColour(localX, localY);
    default:
        return std::nullopt;  // a label: its text may lie here
    }
}

}  // namespace vesmira::linuxtest
