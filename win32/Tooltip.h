// The hover hint: a standard tooltip that watches the button's own window.
#pragma once

#include "win32/WinApi.h"

#include <string>

namespace vesmira::win32 {

// The tooltip window, owned by `owner` so that it goes with it; null where it cannot be made.
HWND makeHoverHint(HWND owner, HWND tool, const std::wstring& text, HINSTANCE instance);

}  // namespace vesmira::win32
