// The Win32 platform behind the core's lifecycle: windows, the message loops (the main one, the
// nested ones of modal loads, the pause that holds input back), sound, hover hints and the
// resources that every window shares (decoded pictures, fonts, icon, cursor).
#pragma once

#include "ui/RandomNumbers.h"
#include "ui/Toolkit.h"
#include "win32/Fonts.h"
#include "win32/Pictures.h"
#include "win32/WinApi.h"

#include <utility>

namespace vesmira::win32 {

class Win32Toolkit final : public Toolkit {
public:
    explicit Win32Toolkit(HINSTANCE instance);
    ~Win32Toolkit() override;
    Win32Toolkit(const Win32Toolkit&) = delete;
    Win32Toolkit& operator=(const Win32Toolkit&) = delete;

    std::unique_ptr<NativeWindow> makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                             ToolkitEvents& events) override;
    void runUntil(const bool& finished) override;
    void wake() override;
    void pause(std::int32_t milliseconds) override;
    // The browser control starts fast enough within its window's load: nothing to ready ahead.
    void prepareWindow(const WindowEntry&) override {}
    void playSound(SoundData sound) override;
    void setHoverHint(std::int32_t handle, std::string_view text) override;
    std::int32_t randomInteger() override;
    void exitProgram() override;

    HINSTANCE instance() const { return instance_; }
    PictureCache& pictures() { return pictures_; }
    FontCache& fonts() { return fonts_; }
    HCURSOR greenArrowCursor() const { return greenArrow_; }
    // The pointer over a control: the green arrow where it carries it, else the system's arrow.
    HCURSOR cursorFor(Cursor cursor) const {
        return cursor == Cursor::greenArrow && greenArrow_ ? greenArrow_ : LoadCursorW(nullptr, IDC_ARROW);
    }
    HICON bigIcon() const { return bigIcon_; }
    HICON smallIcon() const { return smallIcon_; }

    // Destroys the native window once the code now running has returned to a message loop, so
    // that no call still on the stack finds its window gone.
    void destroyLater(HWND window);
    // A close request from the system, posted back to the window that got it: a pause leaves it
    // queued like input, so that no handler's pause sees its window closed under it.
    static constexpr UINT closeRequestMessage = WM_APP + 3;
    // A window that held the activation went away; the next window to take input again takes it.
    void activationLost() { activationLost_ = true; }
    bool takeActivationLost() { return std::exchange(activationLost_, false); }

private:
    static LRESULT CALLBACK messageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE instance_;
    HWND messageWindow_ = nullptr;
    PictureCache pictures_;
    FontCache fonts_;
    HCURSOR greenArrow_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    RandomNumbers random_;
    bool activationLost_ = false;
};

}  // namespace vesmira::win32
