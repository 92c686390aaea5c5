// Qt's messages: the program reports nothing, so every one is discarded, but for a fatal one while
// the program starts (no display, no platform plugin). Qt would abort there, which tells the user
// nothing and may leave a core file; instead the program says what stopped it in one line on
// standard error and exits with status 1.
#pragma once

namespace vesmira::qt {

// Before anything of Qt runs.
void installQuietMessageHandler();
// Once QApplication stands: a later fatal message is a fault of the program, and Qt's abort
// (with its core file) stays the way to find it.
void startUpFinished();

}  // namespace vesmira::qt
