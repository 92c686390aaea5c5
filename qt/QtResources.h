// The embedded resources as Qt objects: decoded pictures, the green arrow cursor, the program
// icon and the fonts of the catalog's font records. Each is decoded once and kept for the run.
#pragma once

#include "catalog/WindowCatalog.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace vesmira::qt {

const QPixmap& picture(Picture picture);
const QCursor& greenArrowCursor();
const QIcon& programIcon();
QCursor cursorFor(Cursor cursor);
// The stored face, pixel height and weight; a Simplified Chinese face from the system's fonts
// stands in where the stored face is missing, so that every character shows.
QFont fontFor(const FontRecord& record);
QColor colourOf(const Colour& colour);

}  // namespace vesmira::qt
