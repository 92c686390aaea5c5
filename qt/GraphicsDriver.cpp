#include "qt/GraphicsDriver.h"

#include <QGuiApplication>

// After Qt's headers: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace vesmira::qt {

// Qt makes Xlib safe for threads (XInitThreads) on X11: its Qt Quick render threads use GLX too.
// GLX opens the driver when it first looks at the display, here for its configurations; the
// display stays open for the run, and the driver with it.
void loadGraphicsDriver() {
    if (QGuiApplication::platformName() != u"xcb") return;
    const QString integration = qEnvironmentVariable("QT_XCB_GL_INTEGRATION");
    if (!integration.isEmpty() && integration != u"xcb_glx") return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return;
    const int attributes[] = {GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int count = 0;
    if (GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count)) XFree(configs);
}

}  // namespace vesmira::qt
