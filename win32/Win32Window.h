// One loaded window: a frameless top-level window that paints its pictures and labels itself,
// back to front in the build order, with child windows only for the ImageButtons (they need a
// handle of their own for the hover hint) and for the browser.
#pragma once

#include "ui/Toolkit.h"
#include "win32/WinApi.h"
#include "win32/WindowlessControls.h"

#include <memory>
#include <vector>

namespace vesmira::win32 {

class ImageButton;
class WebBrowserHost;
class Win32Toolkit;

class Win32Window final : public NativeWindow {
public:
    Win32Window(Win32Toolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void addControl(std::size_t index, std::optional<std::size_t> parent) override;
    void show(Modality modality) override;
    void bringToFront() override;
    void minimize() override;
    void setInputEnabled(bool enabled) override;
    std::int32_t nativeHandle(std::size_t button) override;
    void setLabelText(std::size_t label, std::string_view text) override;
    void setHoverHint(std::size_t button, std::string_view text) override;

    static void registerClass(HINSTANCE instance);
    // The window behind a top-level handle of ours, or null.
    static Win32Window* fromHandle(HWND window);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    ControlAddress address(std::size_t control) const { return {entry_.id, instance_, control}; }
    std::unique_ptr<ImageButton> makeButton(std::size_t index);

    Win32Toolkit& toolkit_;
    const WindowEntry& entry_;
    std::uint32_t instance_;
    ToolkitEvents& events_;
    HWND window_ = nullptr;
    WindowlessControls windowless_;
    std::vector<std::unique_ptr<ImageButton>> buttons_;  // by catalog index; null where there is none
    std::unique_ptr<WebBrowserHost> browser_;
    std::vector<HWND> hints_;
    std::vector<UINT_PTR> timers_;
};

}  // namespace vesmira::win32
