// The web engine's command-line switches, in one place: the engine keeps quiet, and leaves out
// the processes that a page window does not need. They go after --webEngineArgs, and into
// QTWEBENGINE_CHROMIUM_FLAGS where that is set, since the engine then reads that alone.
#pragma once

#include <QByteArrayList>

namespace vesmira::qt {

// Asked before QApplication exists, once QTWEBENGINE_DISABLE_SANDBOX is decided.
QByteArrayList engineSwitches();

}  // namespace vesmira::qt
