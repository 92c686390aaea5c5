// A drop target that takes nothing: given to the browser in place of its own, so that a file
// dragged onto a page is not opened in the page window.
#pragma once

#include "win32/WinApi.h"

#include <ole2.h>

namespace vesmira::win32 {

// A new target with one reference, the caller's.
IDropTarget* makeRefusingDropTarget();

}  // namespace vesmira::win32
