// The four sequences that launch, close, minimize and hint buttons run. Each is a straight
// sequence of run-time services that checks no result.
#pragma once

#include "catalog/WindowCatalog.h"
#include "ui/RuntimeServices.h"

namespace vesmira {

// Click sound; a modeless open readies the window and waits 200 ms first; then the load, modal or
// not.
void openWindowWithSound(WindowId target, Modality modality);
// Close sound, 200 ms, then the window goes.
void closeWindowWithSound(WindowId window);
void minimizeWindow(WindowId window);
// Gives the window's close button the hover hint "关闭"; called from the window's created handler.
void attachCloseHint(ControlRef closeButton);

}  // namespace vesmira
