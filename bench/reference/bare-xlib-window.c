/* The machine's limit for a window's first frame: a 400x286 window at 50,50 made with Xlib alone,
 * which fills itself with one colour on each Expose. Its background is None, so that the X server
 * paints nothing for it: the colour on the screen is this program's own drawing.
 *   bare-xlib-window */
#include <X11/Xlib.h>

int main(void) {
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    const int screen = DefaultScreen(display);
    XColor fill = {.red = 0x3b00, .green = 0x7d00, .blue = 0xd800, .flags = DoRed | DoGreen | DoBlue};
    if (!XAllocColor(display, DefaultColormap(display, screen), &fill)) return 2;
    XSetWindowAttributes attributes = {.background_pixmap = None, .event_mask = ExposureMask};
    Window window = XCreateWindow(display, RootWindow(display, screen), 50, 50, 400, 286, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    GC gc = XCreateGC(display, window, 0, NULL);
    XSetForeground(display, gc, fill.pixel);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose) {
            XFillRectangle(display, window, gc, event.xexpose.x, event.xexpose.y, (unsigned)event.xexpose.width,
                           (unsigned)event.xexpose.height);
            XFlush(display);
        }
    }
}
