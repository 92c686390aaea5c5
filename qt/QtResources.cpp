/*
 * Turns the embedded resource bytes into Qt objects, decoding each picture, the cursor and the
 * icon in a function-local static on first request and returning that same object afterwards;
 * fonts and colours are built fresh on each call.
 */
#include "qt/QtResources.h"

#include "ui/IconFile.h"
#include "ui/Resources.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace vesmira::qt {
namespace {

// fromRawData copies nothing, so the array is valid only while the resource bytes are; each use
// here decodes at once.
QByteArray bytesOf(Bytes data) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

// The stored faces are Windows faces; these Debian faces carry every character of the catalog.
QStringList fallbackFaces(const FontRecord& record) {
    if (record.face == "宋体") return {"Noto Serif CJK SC", "Noto Sans CJK SC"};
    return {"Noto Sans CJK SC"};
}

}  // namespace

const QPixmap& picture(Picture which) {
    // Indexed by the Picture value; Picture::none is never loaded, so its slot stays a null
    // pixmap.
    static std::array<QPixmap, pictureTable.size() + 1> decoded;
    QPixmap& slot = decoded[static_cast<std::size_t>(which)];
    if (slot.isNull() && which != Picture::none) slot.loadFromData(bytesOf(pictureData(which)), "JPG");
    return slot;
}

const QCursor& greenArrowCursor() {
    static const QCursor cursor = [] {
        const std::optional<IconFile> file = readIconFile(greenArrowCursorData());
        QPixmap image;
        image.loadFromData(bytesOf(greenArrowCursorData()), "CUR");
        // Where the file is not a readable cursor or Qt cannot decode it, the plain arrow stands
        // in.
        if (!file || file->kind != IconFileKind::cursor || image.isNull()) return QCursor(Qt::ArrowCursor);
        // A pixmap holds the picture only; the hot spot is in the file's directory.
        const IconImage& first = file->images.front();
        return QCursor(image, first.hotSpotX, first.hotSpotY);
    }();
    return cursor;
}

const QIcon& programIcon() {
    static const QIcon icon = [] {
        QPixmap image;
        image.loadFromData(bytesOf(programIconData()), "ICO");
        return QIcon(image);
    }();
    return icon;
}

QCursor cursorFor(Cursor cursor) {
    return cursor == Cursor::greenArrow ? greenArrowCursor() : QCursor(Qt::ArrowCursor);
}

QFont fontFor(const FontRecord& record) {
    QFont font;
    QStringList faces{QString::fromUtf8(record.face.data(), static_cast<qsizetype>(record.face.size()))};
    faces += fallbackFaces(record);
    font.setFamilies(faces);
    // A negative height counts by its magnitude and zero means 12: a height of -16 gives 16
    // pixels.
    font.setPixelSize(record.height < 0 ? -record.height : (record.height > 0 ? record.height : 12));
    // A weight of zero means 400; any other value passes straight to QFont::Weight.
    font.setWeight(static_cast<QFont::Weight>(record.weight > 0 ? record.weight : 400));
    font.setItalic(record.italic);
    font.setUnderline(record.underline);
    font.setStrikeOut(record.strikeOut);
    return font;
}

QColor colourOf(const Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace vesmira::qt
