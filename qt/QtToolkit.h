// The Qt platform behind the core's lifecycle: windows, nested event loops for modal loads, the
// pause that holds input back, sound, button handles, random numbers and the end.
#pragma once

#include "qt/BrowserEngine.h"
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
    void playSound(SoundData sound) override;
    std::int32_t randomInteger() override;
    void exitProgram() override;

    // A button's handle: a number of this toolkit's own, not an X11 window, since a native
    // child window would break the transparency of the controls over a browser.
    std::int32_t newButtonHandle() { return nextHandle_++; }
    BrowserEngine& browserEngine() { return engine_; }

private:
    std::vector<QEventLoop*> loops_;  // the running runUntil loops, the innermost last
    std::int32_t nextHandle_ = 0x1001;
    BrowserEngine engine_;
    QtSound sound_;
    RandomNumbers random_;
};

}  // namespace vesmira::qt
