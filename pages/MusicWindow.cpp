/*
 * Attaches MusicWindow's close hint on creation, and passes its minimize and close buttons to the
 * shared helpers with its WindowId.
 */
#include "pages/MusicWindow.h"

#include "catalog/NamedControls.h"
#include "ui/Helpers.h"

namespace vesmira::MusicWindow {
void onCreated() { attachCloseHint(named::musicCloseButton); }
void onMinimizeClicked() { minimizeWindow(WindowId::MusicWindow); }
void onCloseClicked() { closeWindowWithSound(WindowId::MusicWindow); }
}  // namespace vesmira::MusicWindow
