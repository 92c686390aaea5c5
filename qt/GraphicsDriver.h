// Maps the graphics driver ahead of the first OpenGL surface. Mesa's driver (with LLVM for its
// software rasterizer) takes about 100 ms to load, and Qt loads it on the UI thread with the first
// surface; asked for from a thread of its own while a click sound plays, it is there by then.
#pragma once

namespace vesmira::qt {

// Safe on any thread once QApplication stands. Does nothing but on X11 with GLX, Qt's default.
void loadGraphicsDriver();

}  // namespace vesmira::qt
