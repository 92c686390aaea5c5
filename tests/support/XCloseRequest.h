// What a window manager sends when the user closes a window (Alt+F4, a taskbar's close): the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS client protocol. The tests of both platforms'
// programs ask for closes this way.
#pragma once

#include <X11/Xlib.h>

namespace vesmira::testsupport {

inline void sendCloseRequest(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

}  // namespace vesmira::testsupport
