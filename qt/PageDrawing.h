// How the web views draw. Qt Quick composes pages through OpenGL, which is fastest on a graphics
// card. Where OpenGL is itself a software rasterizer (Mesa's llvmpipe, as on a virtual display),
// it gains nothing and costs much: every new view compiles its shaders afresh, since the program
// keeps no shader cache on disk, and a page window took about 250 ms longer to show its page.
// There Qt Quick's own software renderer draws the pages. A backend chosen through Qt's own
// environment variables is kept.
#pragma once

class QWidget;

namespace vesmira::qt {

// Decides, once and before the engine starts, how pages draw. The engine also needs Qt's global
// shared OpenGL context, whichever way it draws; Qt makes one itself only when told before
// QApplication starts, which loads the graphics driver at every start. Since the engine comes
// later, in a module, the context is made here instead.
void readyPageDrawing();
// Makes a window that is to hold a web view ready for it before it is first shown. Drawing through
// OpenGL, the window must be made for OpenGL from the start, or Qt would make its native window
// afresh (gone from the screen for a moment) when the page starts.
void prepareForPages(QWidget& window);

}  // namespace vesmira::qt
