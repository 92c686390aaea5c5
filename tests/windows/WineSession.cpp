/*
 * Runs a private Xvfb display and Wine prefix for the Windows tests. The constructor starts Xvfb,
 * retrying up to five times, and opens an X connection. It then boots the prefix if needed and
 * leaves a persistent wineserver running. Programs are forked into their own process groups with a
 * fixed environment, so kill() can end a whole group, and reap() polls for the exit status. Screen
 * reads and pointer and key input all go through the one connection x_, followed by XFlush or
 * XSync. The root-window events selected in the constructor feed the minimize handling, which
 * shares the minimized_ list with minimizedWindows and restore.
 */
#include "WineSession.h"

#include "tests/support/XCloseRequest.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesmira::wine {
namespace {

// Full paths, because spawn runs argv[0] through execve, which does no PATH lookup.
constexpr const char* wineLoader = "/usr/lib/wine/wine64";
constexpr const char* wineServer = "/usr/lib/wine/wineserver";

// Windows come and go while the tests look at them; a window gone in between is no error.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Ends the whole test process, not just one test, after writing the reason; std::endl flushes it
// before abort.
[[noreturn]] void fail(const std::string& why) {
    std::cerr << "Windows test stage: " << why << std::endl;
    std::abort();
}

// `output`, where given, takes the child's standard output.
int spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int keepFd = -1,
          bool quiet = true, int output = -1) {
    // Forks and execs arguments[0] with exactly `environment` as its environment; the parent gets
    // the child's pid.
    const pid_t child = fork();
    if (child < 0) fail("fork failed");
    if (child == 0) {
        // Puts the child in its own process group, so the negative-pid kill in kill() and run()
        // also ends the helper processes Wine starts.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // nothing outlives a test run that aborts
        // quiet sends standard output and standard error to /dev/null; `output` is applied
        // afterwards, so it replaces only standard output.
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (output >= 0) dup2(output, STDOUT_FILENO);
        // Closes every inherited descriptor from 3 to 255 except keepFd, so Xvfb keeps only its
        // -displayfd pipe end and no child holds the parent's pipes or X connection open.
        for (int fd = 3; fd < 256; ++fd) {
            if (fd != keepFd) close(fd);
        }
        // execve needs null-terminated char* arrays; they point into the child's copies of the
        // vectors until exec replaces the process image.
        std::vector<char*> argv, envp;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve failed; _exit skips atexit handlers and the stdio buffers that
        // fork duplicated.
        _exit(127);
    }
    return child;
}

// Polls waitpid every 10 ms. Returns the exit code, or 128 plus the signal number when a signal
// ended the child (SIGKILL gives 137). Returns -1 when waitpid fails and nothing once timeout
// passes. The do-while checks at least once, so a zero timeout still collects a child that has
// already ended.
std::optional<int> reap(int pid, Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    do {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0) return -1;
        std::this_thread::sleep_for(10ms);
    } while (Clock::now() < end);
    return std::nullopt;
}

// The window manager's record of a window's state (ICCCM), which Wine watches.
void setWmState(Display* x, Window window, long state) {
    // WM_STATE holds two 32-bit items, the state and an icon window (None here); Xlib passes
    // format-32 items as longs.
    const Atom wmState = XInternAtom(x, "WM_STATE", False);
    const long value[2] = {state, None};
    XChangeProperty(x, window, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(value), 2);
}

// Clients send WM_CHANGE_STATE with IconicState to the root window, and this connection receives
// it because the constructor selected SubstructureNotify there.
bool isMinimizeRequest(Display* x, const XEvent& event) {
    return event.type == ClientMessage && event.xclient.message_type == XInternAtom(x, "WM_CHANGE_STATE", False) &&
           event.xclient.data.l[0] == IconicState;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
    return out << "rgb(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

// Checks each channel separately: with tolerance 16, (100,100,100) is near (116,84,100) but not
// near (117,100,100).
bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Session::Session(std::string prefix) : prefix_(std::move(prefix)) {
    // Other Xvfb servers may start beside this one: try again where the display will not open.
    for (int attempt = 0; attempt < 5 && !x_; ++attempt) {
        // With -displayfd, Xvfb picks a free display number and writes it to the pipe once it
        // accepts connections; keepFd keeps that write end open in the child.
        int pipeFds[2];
        if (pipe(pipeFds) != 0) fail("pipe failed");
        xvfb_ = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1280x1024x24",
                       "-nolisten", "tcp", "-noreset"},
                      {"PATH=/usr/bin:/bin"}, pipeFds[1]);
        // Closing the parent's write end lets read() return 0 instead of blocking if Xvfb exits
        // without writing.
        close(pipeFds[1]);
        // Zero-filled with one byte kept spare, so the digits read are always terminated for atoi.
        char number[32] = {};
        const ssize_t got = read(pipeFds[0], number, sizeof number - 1);
        close(pipeFds[0]);
        // got <= 0 means Xvfb ended or wrote nothing; x_ then stays null and the attempt is
        // cleaned up below.
        if (got > 0) {
            display_ = std::atoi(number);
            const std::string name = ":" + std::to_string(display_);
            // The lambda keeps assigning x_, so x_ is non-null exactly when a connection opened
            // within five seconds.
            waitFor([&] { return (x_ = XOpenDisplay(name.c_str())) != nullptr; }, 5s);
        }
        // A failed attempt ends its Xvfb and resets xvfb_ before the loop tries again.
        if (!x_) {
            ::kill(xvfb_, SIGTERM);
            reap(xvfb_, 5s);
            xvfb_ = -1;
        }
    }
    if (!x_) fail("cannot start Xvfb");
    // Replaces Xlib's default handler, which exits the process on errors such as BadWindow for a
    // window destroyed between XQueryTree and XGetWindowAttributes.
    XSetErrorHandler(ignoreXErrors);
    // To see the requests that a program sends to the window manager (there is none here).
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);

    std::filesystem::create_directories(prefix_);
    // system.reg exists only after wineboot has built the prefix, so later runs reuse it and go
    // straight to starting the server.
    if (!std::filesystem::exists(prefix_ + "/system.reg")) {
        const int boot = spawn({wineLoader, "wineboot", "--init"}, environment());
        // An exit status other than 0, or no exit within three minutes, aborts the run.
        if (reap(boot, 180s) != 0) fail("wineboot failed in " + prefix_);
        // The Windows font names that the program asks for, on the CJK fonts of this machine.
        for (const char* face : {"微软雅黑", "宋体"}) {
            // reg add with /f overwrites without asking, so these values can be written whatever
            // the prefix holds.
            const int replace = spawn({wineLoader, "reg", "add", "HKCU\\Software\\Wine\\Fonts\\Replacements", "/v",
                                       face, "/d", "Noto Sans CJK SC", "/f"},
                                      environment());
            reap(replace, 60s);
        }
        // Let the new prefix settle (services, font cache) before the first program runs.
        const int settle = spawn({wineServer, "--wait"}, environment());
        reap(settle, 120s);
    }
    // One server for all the runs, so that each start is quick.
    const int server = spawn({wineServer, "--persistent=60"}, environment());
    reap(server, 5s);
}

// Ends the program and the wineserver before closing the X connection and Xvfb, so no Wine process
// is left drawing on a display that is going away.
Session::~Session() {
    kill();
    const int stop = spawn({wineServer, "--kill"}, environment());
    reap(stop, 10s);
    if (x_) XCloseDisplay(x_);
    // After a failed attempt xvfb_ is -1, and ::kill(-1, ...) would signal every process the user
    // may signal, so it is checked first.
    if (xvfb_ > 0) {
        ::kill(xvfb_, SIGTERM);
        reap(xvfb_, 5s);
    }
}

// Builds the environment fresh from prefix_ and display_ on each call, and children get only these
// variables. The constructor sets display_ before the first Wine command.
std::vector<std::string> Session::environment() const {
    return {"PATH=/usr/bin:/bin", "HOME=" + prefix_ + "/home", "DISPLAY=:" + std::to_string(display_),
            "WINEPREFIX=" + prefix_, "WINEDEBUG=-all",
            // No installs offered, no HTML engine, and no sound driver: this machine has no sound device.
            "WINEDLLOVERRIDES=mscoree,mshtml=;winealsa.drv,winepulse.drv,wineoss.drv=d", "LANG=C.UTF-8"};
}

// Tracks only one program at a time: the old one is killed and the minimized list cleared, since
// its windows are gone.
void Session::start(const std::string& exe) {
    kill();
    minimized_.clear();
    // program_ is both the pid and, through setpgid in spawn, the group id that kill() signals.
    program_ = spawn({wineLoader, exe}, environment());
}

Session::Finished Session::run(const std::string& exe, Clock::duration timeout) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) fail("pipe failed");
    // Standard output reaches the pipe even with quiet set, because `output` is applied after the
    // /dev/null redirection; standard error stays discarded.
    const int child = spawn({wineLoader, exe}, environment(), -1, true, pipeFds[1]);
    close(pipeFds[1]);
    // Non-blocking, so drain() stops when the pipe is empty instead of waiting for more output.
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    Finished finished;
    const auto end = Clock::now() + timeout;
    auto drain = [&] {
        char chunk[4096];
        ssize_t got = 0;
        while ((got = read(pipeFds[0], chunk, sizeof chunk)) > 0)
            finished.output.append(chunk, static_cast<std::size_t>(got));
    };
    // Draining between 50 ms waits keeps the pipe from filling up, which would stall a child that
    // writes more than the pipe holds before it exits.
    while (!finished.status && Clock::now() < end) {
        drain();
        finished.status = reap(child, 50ms);
    }
    // Past the timeout the whole process group is killed and status stays empty.
    if (!finished.status) {
        ::kill(-child, SIGKILL);
        reap(child, 10s);
    }
    // Collects whatever the child wrote after the last pass of the loop.
    drain();
    close(pipeFds[0]);
    std::erase(finished.output, '\r');  // Windows line ends
    return finished;
}

// program_ is cleared only once the program has been reaped, so a timeout leaves it set for kill()
// or a later wait.
std::optional<int> Session::waitForExit(Clock::duration timeout) {
    if (program_ <= 0) return std::nullopt;
    const auto status = reap(program_, timeout);
    if (status) program_ = -1;
    return status;
}

// Returns at once when no program is tracked; the negative pid sends SIGKILL to the whole process
// group.
void Session::kill() {
    if (program_ <= 0) return;
    ::kill(-program_, SIGKILL);
    reap(program_, 10s);
    program_ = -1;
    // Let the server notice before the next program starts.
    waitFor([&] { return windows().empty(); }, 5s);
}

std::vector<ScreenWindow> Session::windows() {
    std::vector<ScreenWindow> found;
    // XQueryTree overwrites root and parent; only children and count are used afterwards.
    Window root = DefaultRootWindow(x_), parent = 0, *children = nullptr;
    unsigned count = 0;
    // Makes the server handle this connection's earlier requests, such as unmaps from restore or
    // grantMinimizeRequests, before the tree is read.
    XSync(x_, False);
    // XQueryTree lists children from the bottom to the top of the stack, and found keeps that
    // order.
    if (!XQueryTree(x_, root, &root, &parent, &children, &count)) return found;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Skips windows that vanished meanwhile (the ignored error makes the call return 0) and
        // windows that are not viewable.
        if (!XGetWindowAttributes(x_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        // InputOnly windows show no pixels and are left out.
        if (attributes.c_class != InputOutput) continue;
        found.push_back({children[i], attributes.x, attributes.y, attributes.width, attributes.height});
    }
    if (children) XFree(children);
    return found;
}

// Windows are told apart by size alone; when two share a size, the lower one in the stack is
// returned.
std::optional<ScreenWindow> Session::findWindow(int width, int height) {
    for (const ScreenWindow& window : windows()) {
        if (window.width == width && window.height == height) return window;
    }
    return std::nullopt;
}

std::optional<ScreenWindow> Session::waitForWindow(int width, int height, Clock::duration timeout) {
    std::optional<ScreenWindow> found;
    // found holds the result of the last lookup, so it is empty when the timeout passes.
    waitFor([&] { return (found = findWindow(width, height)).has_value(); }, timeout);
    return found;
}

bool Session::waitUntilGone(int width, int height, Clock::duration timeout) {
    return waitFor([&] { return !hasWindow(width, height); }, timeout);
}

Rgb Session::pixel(int x, int y) { return grab(x, y, 1, 1).at(0); }

std::vector<Rgb> Session::grab(int x, int y, int width, int height) {
    XSync(x_, False);
    XImage* image = XGetImage(x_, DefaultRootWindow(x_), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<Rgb> pixels;
    // When XGetImage fails, for example for an area outside the screen, the result is all black
    // but still width*height long, so callers can index it as usual.
    if (!image) return std::vector<Rgb>(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long value = XGetPixel(image, column, row);
            // Takes red from bits 16-23, green from 8-15 and blue from 0-7: 0x12AB34 becomes
            // rgb(18, 171, 52).
            pixels.push_back({static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                              static_cast<int>(value & 0xFF)});
        }
    }
    XDestroyImage(image);
    return pixels;
}

void Session::moveTo(int x, int y) {
    // Screen -1 means the current screen; XFlush sends the event without waiting for the server to
    // process it.
    XTestFakeMotionEvent(x_, -1, x, y, CurrentTime);
    XFlush(x_);
}

void Session::press() {
    // Button 1, the left button.
    XTestFakeButtonEvent(x_, 1, True, CurrentTime);
    XFlush(x_);
}

void Session::release() {
    XTestFakeButtonEvent(x_, 1, False, CurrentTime);
    XFlush(x_);
}

// The pauses let the program see the pointer arrive before the press and the press before the
// release; the final XSync waits until the server has taken all three events.
void Session::click(int x, int y) {
    moveTo(x, y);
    std::this_thread::sleep_for(60ms);
    press();
    std::this_thread::sleep_for(40ms);
    release();
    XSync(x_, False);
}

// Holds the modifier through one press and release of the key, like Ctrl with C; a null modifier
// sends the key alone.
void Session::key(const char* keysym, const char* modifier) {
    const KeyCode code = XKeysymToKeycode(x_, XStringToKeysym(keysym));
    const KeyCode held = modifier ? XKeysymToKeycode(x_, XStringToKeysym(modifier)) : 0;
    if (held) XTestFakeKeyEvent(x_, held, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, True, CurrentTime);
    XTestFakeKeyEvent(x_, code, False, CurrentTime);
    if (held) XTestFakeKeyEvent(x_, held, False, CurrentTime);
    XSync(x_, False);
}

void Session::requestClose(unsigned long window) { testsupport::sendCloseRequest(x_, window); }

bool Session::waitForMinimizeRequest(int width, int height, Clock::duration timeout, bool hide) {
    return waitFor(
        [&] {
            // Takes queued events off one by one until a matching request appears; earlier events
            // and requests for windows of another size are dropped from the queue.
            while (XPending(x_)) {
                XEvent event;
                XNextEvent(x_, &event);
                if (!isMinimizeRequest(x_, event)) continue;
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(x_, event.xclient.window, &attributes) || attributes.width != width ||
                    attributes.height != height) {
                    continue;
                }
                // Grants the request the way a window manager would: WM_STATE becomes Iconic, the
                // window is unmapped, and it is recorded for minimizedWindows and restore.
                if (hide) {
                    setWmState(x_, event.xclient.window, IconicState);
                    XUnmapWindow(x_, event.xclient.window);
                    minimized_.push_back(event.xclient.window);
                }
                // Without hide the request is only observed, and the window stays on the screen.
                XSync(x_, False);
                return true;
            }
            return false;
        },
        timeout);
}

void Session::grantMinimizeRequests() {
    // Syncing first brings events the server has already generated into the queue that XPending
    // reads.
    XSync(x_, False);
    while (XPending(x_)) {
        XEvent event;
        XNextEvent(x_, &event);
        if (isMinimizeRequest(x_, event)) {
            const Window window = event.xclient.window;
            setWmState(x_, window, IconicState);
            XUnmapWindow(x_, window);
            // Keeps a window that asks twice from being listed twice.
            if (std::ranges::find(minimized_, window) == minimized_.end()) minimized_.push_back(window);
        } else if (event.type == MapNotify) {
            if (const auto found = std::ranges::find(minimized_, event.xmap.window); found != minimized_.end()) {
                setWmState(x_, *found, NormalState);
                minimized_.erase(found);
            }
        } else if (event.type == DestroyNotify) {
            // Drops destroyed windows so that no stale id is reported or restored.
            std::erase(minimized_, event.xdestroywindow.window);
        }
    }
    XSync(x_, False);
}

// Handles pending events first, then drops listed windows that are gone or mapped again, so only
// windows still off the screen are returned.
std::vector<unsigned long> Session::minimizedWindows() {
    grantMinimizeRequests();
    std::erase_if(minimized_, [&](unsigned long window) {
        XWindowAttributes attributes;
        return !XGetWindowAttributes(x_, window, &attributes) || attributes.map_state != IsUnmapped;
    });
    return minimized_;
}

void Session::restore(unsigned long window) {
    // Leaving the list first means the MapNotify this map causes finds nothing to change in
    // grantMinimizeRequests.
    std::erase(minimized_, window);
    XMapWindow(x_, window);
    setWmState(x_, window, NormalState);
    XSync(x_, False);
}

std::vector<Rgb> Session::iconQuarters(const ScreenWindow& window) {
    const Atom icon = XInternAtom(x_, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<Rgb> quarters;
    // Reads up to 1 << 20 32-bit items in one call and does not delete the property.
    if (XGetWindowProperty(x_, window.id, icon, 0, 1 << 20, False, AnyPropertyType, &type, &format, &items, &left,
                           &data) == Success &&
        data && format == 32 && items >= 2) {
        // 32-bit items come as longs: width, height, then ARGB pixels row by row.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        const unsigned long width = values[0], height = values[1];
        // Requires the first icon to be complete; any further icons later in the property are
        // ignored.
        if (width > 0 && height > 0 && items >= 2 + width * height) {
            for (const auto& [qx, qy] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
                // Samples at one quarter and three quarters of each side: for a 32x32 icon with
                // qx=3, qy=1 this is row 8, column 24, index 2 + 8*32 + 24 = 282.
                const unsigned long argb = values[2 + (height * qy / 4) * width + width * qx / 4];
                // The alpha in the top byte is dropped.
                quarters.push_back({static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
                                    static_cast<int>(argb & 0xFF)});
            }
        }
    }
    if (data) XFree(data);
    return quarters;
}

Session::CursorImage Session::cursor() {
    CursorImage shown;
    XFixesCursorImage* image = XFixesGetCursorImage(x_);
    if (!image) return shown;
    shown.width = image->width;
    shown.height = image->height;
    shown.hotX = image->xhot;
    shown.hotY = image->yhot;
    // XFixes stores each pixel in a long holding ARGB in its low 32 bits; the cast keeps those
    // bits.
    for (int i = 0; i < image->width * image->height; ++i)
        shown.argb.push_back(static_cast<std::uint32_t>(image->pixels[i]));
    XFree(image);
    return shown;
}

// Tests the condition before looking at the clock, so even a zero timeout tests it once. It polls
// every 10 ms, and a slow condition can run past the timeout by its own duration.
bool Session::waitFor(const std::function<bool()>& condition, Clock::duration timeout) {
    const auto end = Clock::now() + timeout;
    while (true) {
        if (condition()) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace vesmira::wine
