// The stage for the Windows program under test: an Xvfb server of the tests' own, a Wine prefix of
// their own that offers no installs and shows no dialog, the program's process, and the screen
// and pointer through X (XTest).
#pragma once

struct _XDisplay;  // Xlib's display, kept out of the tests' namespace with its macros

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesmira::wine {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);
// Each channel within `tolerance`.
bool near(const Rgb& a, const Rgb& b, int tolerance);

struct ScreenWindow {
    unsigned long id = 0;  // the X window
    int x = 0, y = 0, width = 0, height = 0;
};

class Session {
public:
    // Starts Xvfb and makes the Wine prefix if it does not exist yet. Aborts the tests on failure.
    Session(std::string prefix);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs the program; a program still running from an earlier test is ended first.
    void start(const std::string& exe);
    // The exit status once the program has ended within the time, or nothing.
    std::optional<int> waitForExit(Clock::duration timeout);
    void kill();

    // Runs a console program to its end, beside the one under test: its exit status (nothing if it
    // outlived `timeout` and was ended) and what it wrote on standard output, its lines ended by \n.
    struct Finished {
        std::optional<int> status;
        std::string output;
    };
    Finished run(const std::string& exe, Clock::duration timeout);

    // The mapped top-level windows, from the bottom to the top of the stack.
    std::vector<ScreenWindow> windows();
    std::optional<ScreenWindow> waitForWindow(int width, int height, Clock::duration timeout);
    bool waitUntilGone(int width, int height, Clock::duration timeout);
    bool hasWindow(int width, int height) { return findWindow(width, height).has_value(); }
    std::optional<ScreenWindow> findWindow(int width, int height);

    Rgb pixel(int x, int y);
    // A rectangle of the screen, row by row.
    std::vector<Rgb> grab(int x, int y, int width, int height);

    void moveTo(int x, int y);
    void press();
    void release();
    void click(int x, int y);
    void key(const char* keysym, const char* modifier = nullptr);
    // Asks a window to close as a window manager or a taskbar does (WM_DELETE_WINDOW), which Wine
    // hands on as the system's close, not as input.
    void requestClose(unsigned long window);

    // Whether the program asked the system (as a window manager would see it) to minimize the
    // window of that size; with `hide` the request is granted, as a window manager would.
    bool waitForMinimizeRequest(int width, int height, Clock::duration timeout, bool hide);
    // The window manager's part in minimizing, which the bare server lacks (without it a minimized
    // window stays on the screen, dead to the pointer): grants the requests that have come in, and
    // marks a minimized window that the program shows again as normal.
    void grantMinimizeRequests();
    // The windows minimized so and still off the screen, as a taskbar lists them.
    std::vector<unsigned long> minimizedWindows();
    // Brings a minimized window back as a taskbar does: shown and marked normal, which Wine takes
    // as the user's restore.
    void restore(unsigned long window);
    // The window's icon for the system to show (_NET_WM_ICON), sampled at the middles of its four
    // quarters: top left, top right, bottom left, bottom right. Empty where it has none.
    std::vector<Rgb> iconQuarters(const ScreenWindow& window);

    // The pointer's shape as the X server shows it now.
    struct CursorImage {
        int width = 0, height = 0, hotX = 0, hotY = 0;
        std::vector<std::uint32_t> argb;
    };
    CursorImage cursor();

    // Polls `condition` until it holds or the time is up.
    static bool waitFor(const std::function<bool()>& condition, Clock::duration timeout);

private:
    std::vector<std::string> environment() const;

    std::string prefix_;
    int xvfb_ = -1;
    int display_ = -1;
    int program_ = -1;
    _XDisplay* x_ = nullptr;
    std::vector<unsigned long> minimized_;
};

}  // namespace vesmira::wine
