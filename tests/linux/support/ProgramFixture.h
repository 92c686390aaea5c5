// The fixture that most tests share: an X server of their own with the real program started on
// it, and the steps a user takes (open a window from its launch button, close it, wait for its
// page), each polled with a timeout.
#pragma once

#include "catalog/WindowCatalog.h"
#include "tests/linux/support/Launcher.h"
#include "tests/linux/support/Scene.h"
#include "tests/linux/support/XSession.h"
#include "tests/support/LaunchPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace vesmira::linuxtest {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testsupport::LaunchPath;
using testsupport::launchPathOf;
// The window's close button, found by its binding.
std::string_view closeButtonOf(WindowId window);
std::string nameOf(WindowId window);

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void startProgram(const std::string& pulseServer = {}, const Environment& extra = {},
                      const std::string& user = {}, const std::string& runner = {});

    // The window's top-level on the screen, when it is there.
    std::optional<TopLevel> shown(WindowId window);
    bool waitShown(WindowId window, std::chrono::milliseconds timeout = 20s);
    bool waitGone(WindowId window, std::chrono::milliseconds timeout = 5s);
    // The screen point of a window point.
    void clickAt(WindowId window, WindowPoint point);
    void clickControl(WindowId window, std::string_view control);
    void moveTo(WindowId window, WindowPoint point);
    // Clicks the launch buttons that lead to the window (through AppCollectionWindow where that is
    // the way) and waits until it shows.
    void open(WindowId window);
    // Waits until the window's page shows its own pixels at a point in the opening of the frame.
    bool waitForPage(WindowId window, std::chrono::milliseconds timeout = 30s);
    void parkPointer();
    // Compares every pixel of the window's region that no label covers with what the catalog says
    // lies there; returns the first differences found, empty when all match. Polls until they
    // match or the timeout passes, since painting follows input a little later.
    std::vector<std::string> screenDiffers(WindowId window, const Rect& region,
                                           const std::map<std::size_t, Picture>& faces = {},
                                           std::chrono::milliseconds timeout = 5s);
    std::vector<std::string> screenDiffers(WindowId window, const std::map<std::size_t, Picture>& faces = {},
                                           std::chrono::milliseconds timeout = 5s);

    std::unique_ptr<XSession> x;
    std::unique_ptr<Launcher> program;
};

}  // namespace vesmira::linuxtest

namespace vesmira {
// Names a window in test output.
inline void PrintTo(WindowId window, std::ostream* out) { *out << catalogEntry(window).name; }
}  // namespace vesmira
