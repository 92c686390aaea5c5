/*
 * Runs a private Xvfb server and talks to it through Xlib. The constructor starts the server and
 * opens a connection, and startWindowManager runs openbox and waits until it frames windows. The
 * other methods list top-level windows, read pixels and the cursor, send synthetic pointer and key
 * input through XTest, and watch client messages sent to the root window. Input methods sync after
 * sending, so the server has the events before they return. askedToMinimize only sees messages
 * that arrive after listenToWindowManagerRequests has been called.
 */
#include "tests/linux/support/XSession.h"

#include "tests/support/XCloseRequest.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>

namespace vesmira::linuxtest {
namespace {

using namespace std::chrono_literals;

// Xvfb picks a free display itself and writes its number to the descriptor it is given.
std::string startXvfb(ChildProcess& server) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    // The write end's descriptor number is passed on the command line so that Xvfb writes the
    // display number there.
    const std::string writeEnd = std::to_string(pipeEnds[1]);
    server = ChildProcess({"/usr/bin/Xvfb", "-displayfd", writeEnd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                           "-br", "-noreset"},
                          {{"PATH", "/usr/bin:/bin"}});
    // Closing this process's copy of the write end lets read return 0 once no writer is left,
    // instead of waiting out the poll.
    close(pipeEnds[1]);
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // Each wait for data is limited to ten seconds; reading stops at the first newline, at end of
    // file or on a read error.
    while (poll(&wait, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
        if (number.find('\n') != std::string::npos) break;
    }
    close(pipeEnds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    // A display number such as 1 becomes ":1". Empty means the server gave none, and the
    // constructor then opens no connection.
    return number.empty() ? std::string{} : ":" + number;
}

std::string titleOf(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    std::string title;
    // Asks for up to 1024 32-bit units of _NET_WM_NAME as UTF8_STRING; with 8-bit data, count is
    // the byte count. A window without the property gets an empty title.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// Windows come and go while the test looks at them; a request about one that has just gone fails
// harmlessly and the caller sees no window.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::string toString(const Rgb& colour) {
    return "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " + std::to_string(colour.blue) +
           ")";
}

int distance(const Rgb& a, const Rgb& b) {
    // The largest single-channel difference: (10, 20, 30) against (12, 25, 29) gives 5.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

XSession::XSession() {
    displayName_ = startXvfb(server_);
    if (displayName_.empty()) return;
    // The handler is process-wide in Xlib; returning 0 lets the program go on after an error
    // instead of taking Xlib's default exit.
    XSetErrorHandler(ignoreError);
    // Connecting is retried every 20 ms for up to ten seconds; display_ stays null if no attempt
    // succeeds.
    waitUntil([&] { return (display_ = XOpenDisplay(displayName_.c_str())) != nullptr; }, 10s, 20ms);
}

XSession::~XSession() {
    windowManager_.terminate();
    if (display_) XCloseDisplay(display_);
}

bool XSession::startWindowManager() {
    windowManager_ =
        ChildProcess({"/usr/bin/openbox"},
                     {{"PATH", "/usr/bin:/bin"}, {"DISPLAY", displayName_}, {"HOME", windowManagerHome_.path()}});
    // Openbox names itself on the root window early in its start, before it manages windows: only
    // a window of the test's own, mapped and then framed, shows that it has started. A window that
    // the program maps before then could stay unmapped.
    const Window probe = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XMapWindow(display_, probe);
    XFlush(display_);
    const bool managing = waitUntil(
        [&] {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            // A window manager that frames the probe reparents it, so its parent stops being the
            // root.
            const bool framed = XQueryTree(display_, probe, &root, &parent, &children, &count) && parent != root;
            if (children) XFree(children);
            return framed;
        },
        10s, 20ms);
    XDestroyWindow(display_, probe);
    // XSync makes sure the destroy has reached the server before returning.
    XSync(display_, False);
    return managing;
}

std::vector<TopLevel> XSession::topLevels() {
    std::vector<TopLevel> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are seen; once the window manager frames a client, the
    // child seen here is its frame.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // Windows that are unmapped, or whose attributes cannot be read because they have just
        // gone, are skipped.
        if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        found.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height,
                         attributes.override_redirect != 0, titleOf(display_, children[i])});
    }
    if (children) XFree(children);
    return found;
}

std::optional<TopLevel> XSession::windowSized(int width, int height) {
    for (const TopLevel& window : topLevels()) {
        if (!window.overrideRedirect && window.width == width && window.height == height) return window;
    }
    return std::nullopt;
}

int XSession::countSized(int width, int height) {
    const auto windows = topLevels();
    return static_cast<int>(std::ranges::count_if(windows, [&](const TopLevel& window) {
        return !window.overrideRedirect && window.width == width && window.height == height;
    }));
}

int XSession::countCreatedSized(int width, int height) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Unlike countSized, this does not require the window to be viewable, so windows created but
    // not mapped are counted too.
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
    int found = 0;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, children[i], &attributes) && !attributes.override_redirect &&
            attributes.width == width && attributes.height == height) {
            ++found;
        }
    }
    if (children) XFree(children);
    return found;
}

Rgb XSession::pixel(int x, int y) { return grab(x, y, 1, 1).pixels.front(); }

Grab XSession::grab(int left, int top, int width, int height) {
    Grab result{left, top, width, height, {}};
    // Pixels are row-major, at index y * width + x; if XGetImage fails they keep their default
    // value.
    result.pixels.resize(static_cast<std::size_t>(width * height));
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return result;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            // Red is read from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so 0x123456
            // gives (18, 52, 86).
            result.pixels[static_cast<std::size_t>(y * width + x)] = {static_cast<int>((value >> 16) & 0xff),
                                                                      static_cast<int>((value >> 8) & 0xff),
                                                                      static_cast<int>(value & 0xff)};
        }
    }
    XDestroyImage(image);
    return result;
}

CursorImage XSession::cursor() {
    CursorImage result;
    XFixesCursorImage* image = XFixesGetCursorImage(display_);
    if (!image) return result;
    result.width = image->width;
    result.height = image->height;
    result.hotX = image->xhot;
    result.hotY = image->yhot;
    for (int i = 0; i < image->width * image->height; ++i) {
        // XFixes stores each ARGB pixel in an unsigned long; only its 32 bits are kept.
        result.argb.push_back(static_cast<std::uint32_t>(image->pixels[i]));
    }
    XFree(image);
    return result;
}

void XSession::movePointer(int x, int y) {
    // Screen -1 moves the pointer on the current screen, and XSync makes the motion reach the
    // server before the caller goes on.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void XSession::pressLeft() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
}

void XSession::releaseLeft() {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void XSession::click(int x, int y) {
    movePointer(x, y);
    pressLeft();
    releaseLeft();
}

void XSession::pressKey(const char* keysymName) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    // A name with no keysym, or a keysym with no key in the map, gives code 0, and nothing is
    // sent.
    if (code == 0) return;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XSession::requestClose(unsigned long window) { testsupport::sendCloseRequest(display_, window); }

void XSession::listenToWindowManagerRequests() {
    // Clients send these to the root window for StructureNotify or SubstructureRedirect listeners.
    XSelectInput(display_, DefaultRootWindow(display_), StructureNotifyMask | SubstructureNotifyMask);
    XSync(display_, False);
}

bool XSession::askedToMinimize(unsigned long window) {
    const Atom changeState = XInternAtom(display_, "WM_CHANGE_STATE", False);
    bool asked = false;
    // Drains every pending event, consuming unrelated ones too, so a later call only sees messages
    // that arrived after this one.
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ClientMessage && event.xclient.message_type == changeState &&
            event.xclient.window == window && event.xclient.data.l[0] == IconicState) {
            asked = true;
        }
    }
    return asked;
}

std::vector<std::string> XSession::iconSizes(unsigned long window) {
    std::vector<std::string> sizes;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display_, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display_, window, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        !data) {
        return sizes;
    }
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // _NET_WM_ICON holds a width, a height and then width*height pixels for each icon, read as
    // longs in memory. Icons of 16x16 and then 32x32 are found at offsets 0 and 258.
    for (unsigned long at = 0; at + 2 <= count;) {
        const unsigned long width = values[at], height = values[at + 1];
        sizes.push_back(std::to_string(width) + "x" + std::to_string(height));
        at += 2 + width * height;
    }
    XFree(data);
    return sizes;
}

unsigned long XSession::focused() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // The result may be None or PointerRoot rather than a client window.
    return focus;
}

void XSession::raise(unsigned long window) {
    XRaiseWindow(display_, window);
    XSync(display_, False);
}

}  // namespace vesmira::linuxtest
