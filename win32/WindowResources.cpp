/*
 * Builds the green arrow cursor and the program icon at the system's large and small icon widths.
 */
#include "win32/WindowResources.h"

#include "win32/IconAndCursor.h"

namespace vesmira::win32 {

WindowResources::WindowResources()
    : greenArrow_(makeGreenArrowCursor()),
      bigIcon_(makeProgramIcon(GetSystemMetrics(SM_CXICON))),
      smallIcon_(makeProgramIcon(GetSystemMetrics(SM_CXSMICON))) {}

// A handle is destroyed only if its maker returned one.
WindowResources::~WindowResources() {
    if (greenArrow_) DestroyCursor(greenArrow_);
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

}  // namespace vesmira::win32
