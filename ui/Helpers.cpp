#include "ui/Helpers.h"

#include "ui/Resources.h"
#include "ui/RuntimeServices.h"

namespace vesmira {
namespace {
// Long enough for the click to be heard before the window covers the screen.
constexpr std::int32_t soundLeadMs = 200;
}  // namespace

void openWindowWithSound(WindowId target, Modality modality) {
    services().playSound(clickSound());
    if (modality == modeless) {
        // The lead is idle time: the platform may ready the window meanwhile.
        services().prepareWindow(target);
        services().pause(soundLeadMs);
    }
    services().loadWindow(target, modality);
}

void closeWindowWithSound(WindowId window) {
    services().playSound(closeSound());
    services().pause(soundLeadMs);
    services().destroyWindow(window);
}

void minimizeWindow(WindowId window) { services().setDisplayState(window, displayStateMinimized); }

void attachCloseHint(ControlRef closeButton) {
    const std::int32_t handle = services().nativeHandle(closeButton);
    services().setHoverHint(handle, closeHint, false, false);
}

}  // namespace vesmira
