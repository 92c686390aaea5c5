// The program icon and the green arrow cursor, made from the embedded ICO and CUR files.
#pragma once

#include "win32/WinApi.h"

namespace vesmira::win32 {

// The icon at the given size (the system scales the one 48x48 image); null where it cannot be made.
HICON makeProgramIcon(int size);
// The 32x32 cursor with the hot spot stored in the file; null where it cannot be made.
HCURSOR makeGreenArrowCursor();

}  // namespace vesmira::win32
