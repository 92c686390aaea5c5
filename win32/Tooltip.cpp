#include "win32/Tooltip.h"

#include <commctrl.h>

namespace vesmira::win32 {

// The tooltip subclasses the tool's window to see the pointer, and copies the text.
// TTS_ALWAYSTIP: the hint shows whether or not the window is active.
HWND makeHoverHint(HWND owner, HWND tool, const std::wstring& text, HINSTANCE instance) {
    HWND hint =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
    if (!hint) return nullptr;
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    if (!SendMessageW(hint, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
        DestroyWindow(hint);
        return nullptr;
    }
    return hint;
}

}  // namespace vesmira::win32
