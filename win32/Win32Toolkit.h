// The Win32 platform behind the core's lifecycle: windows, the message loops (the main one, the
// nested ones of modal loads, the pause that holds input back) and sound; the resources that every
// window shares live in WindowResources.h.
//
// Implemented, and where it differs from Qt:
// - Windows: a frameless popup that paints its pictures and labels itself, with child windows only
//   for the ImageButtons and the browser (Win32Window.h). A button's handle is its HWND.
// - Modal wait: a nested GetMessage loop, with the windows behind disabled (EnableWindow); the first
//   window to take input again after the active one went takes the activation. Qt also marks the
//   modal window ApplicationModal for the window manager.
// - Pause: PeekMessage over every range but keyboard and mouse input and the close requests, which
//   the windows post back to themselves (closeRequestMessage) so that they wait like input.
// - Sound: PlaySound from memory, asynchronous: a new sound cuts off the one still playing, where
//   on Qt the two overlap.
// - Hover hint: a tooltip control over the button's window (Tooltip.h); Qt uses the widget's tool tip.
// - Pages: the system's WebBrowser control. Where it cannot be made, as under the tests' Wine, which
//   has no HTML engine, the page window shows no page and nothing is reported.
// - End: exitProgram ends the process at once (ExitProcess).
#pragma once

#include "ui/RandomNumbers.h"
#include "ui/Toolkit.h"
#include "win32/WinApi.h"
#include "win32/WindowResources.h"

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
    std::int32_t randomInteger() override;
    void exitProgram() override;

    HINSTANCE instance() const { return instance_; }
    WindowResources& resources() { return resources_; }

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
    WindowResources resources_;
    RandomNumbers random_;
    bool activationLost_ = false;
};

}  // namespace vesmira::win32
