/*
 * Turns the catalog's font records into GDI fonts and caches one font per record, keyed by the
 * record's address. Every font the cache made is deleted with the cache.
 */
#include "win32/Fonts.h"

#include "win32/Text.h"

#include <algorithm>

namespace vesmira::win32 {

LOGFONTW logFont(const FontRecord& record) {
    LOGFONTW font{};
    font.lfHeight = record.height;
    font.lfWidth = record.width;
    font.lfEscapement = record.escapement;
    font.lfOrientation = record.orientation;
    font.lfWeight = record.weight;
    font.lfItalic = record.italic;
    font.lfUnderline = record.underline;
    font.lfStrikeOut = record.strikeOut;
    font.lfCharSet = record.charset;
    font.lfOutPrecision = record.outputPrecision;
    font.lfClipPrecision = record.clipPrecision;
    font.lfQuality = record.quality;
    font.lfPitchAndFamily = record.pitchAndFamily;
    const std::wstring face = toWide(record.face);
    // At most LF_FACESIZE - 1 characters are copied, so the zero left by value-initialisation
    // still ends the name; a longer face name is cut.
    std::copy_n(face.c_str(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

FontCache::~FontCache() {
    for (const auto& [record, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::font(const FontRecord& record) {
    // The key is the address, so a record must stay where it is while its font is in use, and two
    // equal records get two fonts.
    auto found = fonts_.find(&record);
    if (found != fonts_.end()) return found->second;
    const LOGFONTW description = logFont(record);
    HFONT made = CreateFontIndirectW(&description);
    // A failed creation is stored as null too, and later calls return it without trying again.
    fonts_.emplace(&record, made);
    return made;
}

}  // namespace vesmira::win32
