// The Qt platform behind the core's lifecycle: windows, nested event loops for modal loads, the
// pause that holds input back (and starts a page window's engine meanwhile), sound, button handles,
// random numbers and the end.
//
// Implemented, and where it differs from Win32:
// - Windows: a frameless widget with a child widget per control (QtWindow.h). A button's handle is
//   a number of this toolkit's own, not a native window, so the labels over a page stay clear.
// - Modal wait: a nested QEventLoop. The windows behind are disabled (QWidget::setEnabled), and a
//   window loaded modal is ApplicationModal, so that the window manager keeps it above them. Win32
//   disables the windows behind (EnableWindow); its windows have no owner, so the system is not
//   told which one is modal.
// - Pause: an event loop that excludes user input; the system's close requests wait with it, since
//   Qt counts WM_DELETE_WINDOW as input. Win32 filters its message ranges to the same end. The
//   pause before a page window opens starts that window's engine; Win32 has nothing to start.
// - Sound: a QAudioSink per sound, so sounds overlap, each playing to its end; silent where there
//   is no audio output. On Win32 PlaySound cuts off the sound still playing.
// - Hover hint: the button widget's tool tip. Win32 uses a tooltip control on the button's window.
// - Pages: Qt WebEngine, in a module loaded with the first page window (PageModule.h), one
//   in-memory profile for the run.
// - End: exitProgram deletes the windows' widgets and shuts the engine down before main returns;
//   Win32 ends the process at once.
#pragma once

#include "qt/PageModule.h"
#include "qt/QtSound.h"
#include "ui/RandomNumbers.h"
#include "ui/Toolkit.h"

#include <vector>

class QEventLoop;

namespace vesmira::qt {

class QtToolkit final : public Toolkit {
public:
    QtToolkit();
    ~QtToolkit() override;

    std::unique_ptr<NativeWindow> makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                             ToolkitEvents& events) override;
    void runUntil(const bool& finished) override;
    void wake() override;
    void pause(std::int32_t milliseconds) override;
    void prepareWindow(const WindowEntry& entry) override;
    void playSound(SoundData sound) override;
    std::int32_t randomInteger() override;
    void exitProgram() override;

    // A button's handle: a number of this toolkit's own, not an X11 window, since a native
    // child window would break the transparency of the controls over a browser.
    std::int32_t newButtonHandle() { return nextHandle_++; }
    PageModule& pages() { return pages_; }

private:
    std::vector<QEventLoop*> loops_;  // the running runUntil loops, the innermost last
    std::int32_t nextHandle_ = 0x1001;
    bool pausing_ = false;  // a pause runs: the time is idle
    PageModule pages_;
    QtSound sound_;
    RandomNumbers random_;
};

}  // namespace vesmira::qt
