// The narrow seam behind the run-time services: what a platform implements. A platform only
// makes and draws windows and controls, runs its event loop and plays sound; the lifecycle
// rules (one instance, build order, created, modal nesting, program end) are the core's.
#pragma once

#include "catalog/WindowCatalog.h"
#include "ui/RuntimeServices.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace vesmira {

// Names one control of one load of a window. Events of an earlier load are ignored.
struct ControlAddress {
    WindowId window;
    std::uint32_t instance;
    std::size_t control;  // index in the window's catalog entry
};

// How a platform reports what happens in its windows. Implemented by the core.
class ToolkitEvents {
public:
    // A press over an ImageButton was released over it.
    virtual void clicked(ControlAddress button) = 0;
    virtual void leftButtonDown(ControlAddress box, std::int32_t x, std::int32_t y, std::int32_t keyState) = 0;
    virtual void tick(ControlAddress timer) = 0;
    // The system asked to close the window (not a close button).
    virtual void closeRequested(WindowId window, std::uint32_t instance) = 0;

protected:
    ~ToolkitEvents() = default;
};

// One loaded window on the platform. Destroying it makes the window disappear at once and ends
// its page, sound and video. The destructor may run inside one of the window's own control
// callbacks: a platform defers freeing whatever is still on that call stack.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // Makes control `index` of the entry. Parents come before their children, and each control
    // goes on top of the siblings made before it, so the build order is also the stacking order.
    virtual void addControl(std::size_t index, std::optional<std::size_t> parent) = 0;
    // A modal window stays above the others, which take no input while it waits.
    virtual void show(Modality modality) = 0;
    // Brings a loaded window back to the front, restoring it if it was minimized.
    virtual void bringToFront() = 0;
    virtual void minimize() = 0;
    // While a modal window waits, the other windows take no input.
    virtual void setInputEnabled(bool enabled) = 0;
    virtual std::int32_t nativeHandle(std::size_t button) = 0;
    virtual void setLabelText(std::size_t label, std::string_view text) = 0;
    // The text shows while the pointer rests over the ImageButton, for as long as the window lives.
    virtual void setHoverHint(std::size_t button, std::string_view text) = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // A frameless top-level window, not yet shown, with no controls.
    virtual std::unique_ptr<NativeWindow> makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                                     ToolkitEvents& events) = 0;
    // Dispatches events until `finished` becomes true; calls nest.
    virtual void runUntil(const bool& finished) = 0;
    // Wakes the innermost runUntil so that it looks at its flag again.
    virtual void wake() = 0;
    // Waits, painting and ticking timers but holding input and the system's close requests back
    // until the handler ends, so that no handler's pause sees its window closed under it.
    virtual void pause(std::int32_t milliseconds) = 0;
    // The window will be made soon, after a pause: a platform may start, without waiting for it,
    // whatever the window needs that takes long (a web engine), but shows nothing before the load.
    virtual void prepareWindow(const WindowEntry& entry) = 0;
    virtual void playSound(SoundData sound) = 0;
    virtual std::int32_t randomInteger() = 0;
    virtual void exitProgram() = 0;
};

}  // namespace vesmira
