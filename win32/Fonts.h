// Fonts made from the catalog's stored logical-font records, field by field, one per record.
#pragma once

#include "catalog/WindowCatalog.h"
#include "win32/WinApi.h"

#include <map>

namespace vesmira::win32 {

class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    HFONT font(const FontRecord& record);

private:
    std::map<const FontRecord*, HFONT> fonts_;
};

LOGFONTW logFont(const FontRecord& record);

}  // namespace vesmira::win32
