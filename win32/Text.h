// The catalog holds its texts in UTF-8; every Windows call takes them as UTF-16, so that each
// character shows the same on a Windows of any language.
#pragma once

#include "catalog/WindowCatalog.h"
#include "win32/WinApi.h"

#include <string>
#include <string_view>

namespace vesmira::win32 {

inline std::wstring toWide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

inline RECT toRECT(const Rect& rect) { return RECT{rect.left, rect.top, rect.right(), rect.bottom()}; }

}  // namespace vesmira::win32
