/*
 * Drives the program under test through its own X session. SetUp starts the display, and
 * startProgram launches the program; if MainWindow does not appear, it fails with a list of what
 * is on screen. The other steps find windows by their catalog size, click at catalog points
 * shifted by the fixed window origin, and compare grabbed pixels with what Scene expects. Every
 * wait polls through waitUntil, so a slow repaint only delays a check until its timeout.
 */
#include "tests/linux/support/ProgramFixture.h"

#include "ui/Geometry.h"

#include <thread>

namespace vesmira::linuxtest {

// Returns the first control whose bound handler name ends in "::onCloseClicked", or an empty view
// when no control has such a binding.
std::string_view closeButtonOf(WindowId window) {
    for (const ControlEntry& control : catalogEntry(window).controls) {
        if (control.binding && control.binding->handlerName.ends_with("::onCloseClicked")) return control.name;
    }
    return {};
}

std::string nameOf(WindowId window) { return std::string(catalogEntry(window).name); }

void ProgramFixture::SetUp() {
    x = std::make_unique<XSession>();
    // A fatal assertion in SetUp keeps the test body from running, so a test without a display
    // stops here.
    ASSERT_TRUE(x->connected()) << "Xvfb did not start";
}

void ProgramFixture::startProgram(const std::string& pulseServer, const Environment& extra, const std::string& user,
                                  const std::string& runner) {
    program = std::make_unique<Launcher>(*x, pulseServer, extra, user, runner);
    if (program->waitForStart()) return;
    // On failure each viewable top-level is listed as width x height + x + y and its title, e.g.
    // 800x600+50+50 "Title";, so the message shows which windows did appear.
    std::string seen;
    for (const TopLevel& window : x->topLevels()) {
        seen += " " + std::to_string(window.width) + "x" + std::to_string(window.height) + "+" +
                std::to_string(window.x) + "+" + std::to_string(window.y) + " \"" + window.title + "\";";
    }
    FAIL() << "MainWindow did not show at its place; the program "
           << (program->process().running() ? "runs" : "has ended") << ", shows:" << seen
           << " and wrote: " << program->output();
}

std::optional<TopLevel> ProgramFixture::shown(WindowId window) {
    const WindowEntry& entry = catalogEntry(window);
    // A window is recognised by its catalog size alone: the first viewable, non-override-redirect
    // top-level of that width and height.
    return x->windowSized(entry.width, entry.height);
}

bool ProgramFixture::waitShown(WindowId window, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return shown(window).has_value(); }, timeout);
}

bool ProgramFixture::waitGone(WindowId window, std::chrono::milliseconds timeout) {
    return waitUntil([&] { return !shown(window).has_value(); }, timeout);
}

// The window argument is unused: every window opens at the same origin, so window point (10, 20)
// is clicked at screen (60, 70).
void ProgramFixture::clickAt(WindowId, WindowPoint point) { x->click(windowLeft + point.x, windowTop + point.y); }

void ProgramFixture::moveTo(WindowId, WindowPoint point) { x->movePointer(windowLeft + point.x, windowTop + point.y); }

void ProgramFixture::clickControl(WindowId window, std::string_view control) {
    const auto point = Scene(catalogEntry(window)).pointOn(control);
    ASSERT_TRUE(point) << nameOf(window) << " " << control << " takes the pointer nowhere";
    clickAt(window, *point);
}

void ProgramFixture::open(WindowId window) {
    const LaunchPath path = launchPathOf(window);
    // Opens the chain of openers first, recursively, unless the opener is MainWindow or is already
    // shown.
    if (path.opener != WindowId::MainWindow && !shown(path.opener)) open(path.opener);
    clickControl(path.opener, path.button);
    ASSERT_TRUE(waitShown(window)) << nameOf(window) << " did not show";
}

bool ProgramFixture::waitForPage(WindowId window, std::chrono::milliseconds timeout) {
    const WindowEntry& entry = catalogEntry(window);
    const Scene scene(entry);
    const auto browser = entry.indexOf("超文本浏览框1");
    if (!browser) return false;
    // Two points in the opening of the frame, far apart.
    std::vector<WindowPoint> probes;
    // Probes rows a third of the height apart, at a quarter and three quarters of the width, and
    // keeps the points where the browser is the topmost control. For an 800x600 window the first
    // row tests (200, 200) and (600, 200). A new row is started only while fewer than two probes
    // are held.
    for (int y = entry.height / 3; y < entry.height && probes.size() < 2; y += entry.height / 3) {
        for (int x = entry.width / 4; x < entry.width; x += entry.width / 2) {
            if (scene.drawnAt(x, y) == browser) probes.push_back({x, y});
        }
    }
    return waitUntil(
        [&] {
            for (const WindowPoint& probe : probes) {
                const auto expected = scene.expectedAt(probe.x, probe.y);
                if (!expected || distance(x->pixel(windowLeft + probe.x, windowTop + probe.y), *expected) > 2) {
                    return false;
                }
            }
            // With no probes the page can never be confirmed, so the wait ends false at the
            // timeout.
            return !probes.empty();
        },
        timeout, 50ms);
}

// The screen Xvfb starts with is 1280x1024, so this point lies ten and nine pixels from its
// bottom-right corner.
void ProgramFixture::parkPointer() { x->movePointer(1270, 1015); }

namespace {

// The test page is drawn exactly; pictures go through the same decoder and scaler as the
// program's, so only rounding may differ.
constexpr int pageTolerance = 2;
constexpr int pictureTolerance = 4;

std::vector<std::string> compare(const Scene& scene, const Grab& screen, const Rect& region,
                                 const std::map<std::size_t, Picture>& faces) {
    std::vector<std::string> differences;
    const WindowEntry& entry = scene.entry();
    for (int y = region.top; y < region.bottom(); ++y) {
        for (int x = region.left; x < region.right(); ++x) {
            const auto expected = scene.expectedAt(x, y, faces);
            // Points with no expected colour, such as under a label, are skipped.
            if (!expected) continue;
            const auto top = scene.drawnAt(x, y);
            const bool page = top && entry.controls[*top].kind() == ControlKind::WebBrowser;
            const Rgb seen = screen.at(windowLeft + x, windowTop + y);
            // The page must match within 2 and pictures within 4, measured as the largest
            // single-channel difference.
            if (distance(seen, *expected) <= (page ? pageTolerance : pictureTolerance)) continue;
            differences.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                                  std::string(top ? entry.controls[*top].name : "the window") + ": expected " +
                                  toString(*expected) + ", seen " + toString(seen));
            // Stops at ten differences, so a wholly wrong window yields a short message.
            if (differences.size() >= 10) return differences;
        }
    }
    return differences;
}

}  // namespace

std::vector<std::string> ProgramFixture::screenDiffers(WindowId window, const Rect& region,
                                                       const std::map<std::size_t, Picture>& faces,
                                                       std::chrono::milliseconds timeout) {
    const Scene scene(catalogEntry(window));
    std::vector<std::string> differences;
    // The waitUntil result is not needed: the differences from the last grab are returned, empty
    // when a grab matched.
    waitUntil(
        [&] {
            const Grab screen = x->grab(windowLeft + region.left, windowTop + region.top, region.width, region.height);
            differences = compare(scene, screen, region, faces);
            return differences.empty();
        },
        timeout, 50ms);
    return differences;
}

std::vector<std::string> ProgramFixture::screenDiffers(WindowId window, const std::map<std::size_t, Picture>& faces,
                                                       std::chrono::milliseconds timeout) {
    const WindowEntry& entry = catalogEntry(window);
    return screenDiffers(window, Rect{0, 0, entry.width, entry.height}, faces, timeout);
}

}  // namespace vesmira::linuxtest
