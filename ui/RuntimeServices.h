// The run-time services: the only way handlers and start-up reach the platform.
// Everything runs on the UI thread; no call reports a failure.
#pragma once

#include "catalog/WindowCatalog.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vesmira {

// A whole WAV file held in memory.
using SoundData = std::span<const std::byte>;

inline constexpr std::int32_t displayStateMinimized = 2;

// A modal load waits until its window goes, and the other windows take no input meanwhile.
enum Modality : bool { modeless, modal };

class RuntimeServices {
public:
    virtual ~RuntimeServices() = default;

    // Starts the sound and returns without waiting for its end; silent where nothing can play.
    virtual void playSound(SoundData sound) = 0;
    // Returns once the time has passed. Windows keep painting and timers keep ticking meanwhile;
    // input waits until the calling handler has ended.
    virtual void pause(std::int32_t milliseconds) = 0;
    // Tells the platform that the window is about to be loaded after an idle wait, so that it may
    // ready what the window needs meanwhile; nothing shows before the load.
    virtual void prepareWindow(WindowId window) = 0;
    // Builds the window from its catalog entry, raises `created` and shows it. A modal load
    // returns once the window has been destroyed; a modeless one at once. A window already
    // loaded is brought to the front instead: there is never a second instance.
    virtual void loadWindow(WindowId window, Modality modality) = 0;
    // Destroys the window and its controls; a window that is not loaded is left alone.
    // Safe from inside the click of one of the window's own buttons.
    virtual void destroyWindow(WindowId window) = 0;
    virtual void setDisplayState(WindowId window, std::int32_t state) = 0;
    // The native window of a loaded ImageButton as a 32-bit integer; 0 where there is none.
    virtual std::int32_t nativeHandle(ControlRef button) = 0;
    // The text shows while the pointer rests over that native window, as long as it exists.
    virtual void setHoverHint(std::int32_t handle, std::string_view text, bool balloon, bool alwaysShown) = 0;
    virtual std::int32_t randomInteger() = 0;
    virtual std::string integerToText(std::int32_t value) = 0;
    // The label keeps its own copy of the text.
    virtual void setLabelText(ControlRef label, std::string_view text) = 0;
    // Dispatches events until MainWindow has been destroyed.
    virtual void runMessageLoop(std::int32_t unused) = 0;
    // Ends the process normally, with exit status 0.
    virtual void exitProgram() = 0;
};

// The services that handlers and helpers use; installed by the platform's start-up.
RuntimeServices& services();

// Installs services for its own lifetime, restoring the ones before it afterwards.
class ServicesInstallation {
public:
    explicit ServicesInstallation(RuntimeServices& installed);
    ~ServicesInstallation();
    ServicesInstallation(const ServicesInstallation&) = delete;
    ServicesInstallation& operator=(const ServicesInstallation&) = delete;

private:
    RuntimeServices* previous_;
};

}  // namespace vesmira
