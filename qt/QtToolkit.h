// The Qt platform behind the core's lifecycle: windows, nested event loops for modal loads, the
// pause that holds input back (and starts a page window's engine meanwhile), sound, hover hints on button handles,
// random numbers and the end.
#pragma once

#include "qt/PageModule.h"
#include "qt/QtSound.h"
#include "ui/RandomNumbers.h"
#include "ui/Toolkit.h"

#include <QPointer>

#include <map>
#include <vector>

class QEventLoop;

namespace vesmira::qt {

class ImageButtonWidget;
class QtWindow;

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
    void setHoverHint(std::int32_t handle, std::string_view text) override;
    std::int32_t randomInteger() override;
    void exitProgram() override;

    // A button's handle: a number of this toolkit's own, not an X11 window, since a native
    // child window would break the transparency of the controls over a browser.
    std::int32_t rememberButton(ImageButtonWidget* button);
    void forgetButton(std::int32_t handle);
    PageModule& pages() { return pages_; }
    // The loaded windows, so that a window shown while others take no input knows it is modal.
    void remember(QtWindow* window) { windows_.push_back(window); }
    void forget(QtWindow* window) { std::erase(windows_, window); }
    bool someWindowTakesNoInput() const;

private:
    std::vector<QtWindow*> windows_;
    std::vector<QEventLoop*> loops_;  // the running runUntil loops, the innermost last
    std::map<std::int32_t, QPointer<ImageButtonWidget>> buttons_;
    std::int32_t nextHandle_ = 0x1001;
    bool pausing_ = false;  // a pause runs: the time is idle
    PageModule pages_;
    QtSound sound_;
    RandomNumbers random_;
};

}  // namespace vesmira::qt
