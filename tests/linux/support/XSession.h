// An X server of the test's own (Xvfb on a free display) and what a test does with it: list the
// top-level windows, read pixels and the cursor from the screen, move the pointer and press its
// buttons through XTest.
#pragma once

#include "tests/linux/support/Processes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace vesmira::linuxtest {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
std::string toString(const Rgb& colour);
int distance(const Rgb& a, const Rgb& b);  // the largest difference of one component

struct TopLevel {
    unsigned long id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    bool overrideRedirect = false;  // hints and menus; the program's windows are managed ones
    std::string title;
};

// A screen picture, row by row.
struct Grab {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<Rgb> pixels;
    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>((y - top) * width + (x - left))]; }
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

struct CursorImage {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<std::uint32_t> argb;
};

class XSession {
public:
    XSession();  // starts Xvfb, 1280x1024, 24 bits, and connects
    // Starts a window manager (Openbox) on the server and waits until it manages windows.
    bool startWindowManager();
    ~XSession();  // the window manager goes before the server
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& displayName() const { return displayName_; }
    bool connected() const { return display_ != nullptr; }

    // The viewable top-level windows, from the lowest to the topmost.
    std::vector<TopLevel> topLevels();
    std::optional<TopLevel> windowSized(int width, int height);
    int countSized(int width, int height);
    // Top-level windows of that size that exist, shown or hidden: a window that is still loaded.
    int countCreatedSized(int width, int height);

    Rgb pixel(int x, int y);
    Grab grab(int left, int top, int width, int height);
    CursorImage cursor();

    void movePointer(int x, int y);
    void pressLeft();
    void releaseLeft();
    void click(int x, int y);
    // Presses and releases the key that gives the keysym ("Escape", "Return", "a", ...).
    void pressKey(const char* keysymName);
    // Asks a window to close as a window manager does (WM_DELETE_WINDOW).
    void requestClose(unsigned long window);
    void raise(unsigned long window);
    // Starts listening for the requests that clients send a window manager; then tells whether the
    // window asked to be minimized (WM_CHANGE_STATE to the iconic state) since.
    void listenToWindowManagerRequests();
    bool askedToMinimize(unsigned long window);
    // The sizes of the icon images that the window gives the system (_NET_WM_ICON), "48x48" each.
    std::vector<std::string> iconSizes(unsigned long window);
    // The window that has the keyboard focus.
    unsigned long focused();

private:
    ChildProcess server_;
    TemporaryDirectory windowManagerHome_;
    ChildProcess windowManager_;
    std::string displayName_;
    Display* display_ = nullptr;
};

}  // namespace vesmira::linuxtest
