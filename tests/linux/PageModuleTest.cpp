// The web engine, Qt Quick and the graphics driver stay out of the program while MainWindow alone
// is open: they come with the page module, loaded when a page window is first asked for. Without
// the module a page window still opens whole, without its page, and the program says nothing.
#include "tests/linux/support/ProgramFixture.h"

#include "ui/Geometry.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace vesmira::linuxtest {
namespace {

// The libraries that a page brings: the module itself, the engine, Qt Quick, OpenGL's vendor
// libraries and Mesa's drivers. (libGLX.so.0 and libEGL.so.1, the dispatchers that QtGui links,
// are always there: they hold no driver.)
bool comesWithPages(const std::string& file) {
    for (const char* part : {"vesmira_pages", "libQt6WebEngine", "libQt6Quick", "libQt6OpenGL", "libGLX_mesa",
                             "libEGL_mesa", "libGL.so", "_dri.so", "libLLVM", "libgbm"}) {
        if (file.find(part) != std::string::npos) return true;
    }
    return false;
}

std::set<std::string> pageLibrariesMapped(pid_t pid) {
    std::istringstream maps(readFile("/proc/" + std::to_string(pid) + "/maps"));
    std::set<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash == std::string::npos) continue;
        const std::string file = line.substr(slash + 1);
        if (comesWithPages(file)) found.insert(file);
    }
    return found;
}

bool mapsSomeFileWith(const std::set<std::string>& files, std::string_view part) {
    return std::ranges::any_of(files, [&](const std::string& file) { return file.find(part) != std::string::npos; });
}

class PageModule : public ProgramFixture {};

TEST_F(PageModule, MainWindowAloneMapsNoEngineNorDriverUntilAPageWindowIsAskedFor) {
    startProgram();
    // Long enough for anything that the program would load after its first frame.
    std::this_thread::sleep_for(1500ms);
    const pid_t pid = program->process().pid();
    EXPECT_EQ(pageLibrariesMapped(pid), std::set<std::string>{});

    const auto clicked = Clock::now();
    clickControl(WindowId::MainWindow, "图形按钮4");
    ASSERT_TRUE(waitShown(WindowId::WeatherWindow));
    EXPECT_GE(Clock::now() - clicked, 195ms) << "the module loads in the 200 ms pause; the window waits for its end";
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    const std::set<std::string> withPage = pageLibrariesMapped(pid);
    EXPECT_TRUE(mapsSomeFileWith(withPage, "vesmira_pages"));
    EXPECT_TRUE(mapsSomeFileWith(withPage, "libQt6WebEngineCore"));
    EXPECT_TRUE(mapsSomeFileWith(withPage, "libQt6Quick"));
    EXPECT_EQ(program->output(), "");
}

// A page window opened from a modal launch has no pause to load the module in: its frame shows
// first, and the module and its page follow. Each round asks X first, so a module mapped while the
// window is still missing in two rounds in a row was loaded ahead of the frame.
TEST_F(PageModule, AModalPageWindowShowsItsFrameBeforeTheModuleLoads) {
    startProgram();
    const pid_t pid = program->process().pid();
    clickControl(WindowId::MainWindow, launchPathOf(WindowId::WebTvWindow).button);
    const auto deadline = Clock::now() + 20s;
    bool windowShown = false;
    int roundsModuleFirst = 0;
    while (!windowShown && Clock::now() < deadline) {
        windowShown = shown(WindowId::WebTvWindow).has_value();
        const bool moduleMapped = mapsSomeFileWith(pageLibrariesMapped(pid), "vesmira_pages");
        roundsModuleFirst = moduleMapped && !windowShown ? roundsModuleFirst + 1 : 0;
        ASSERT_LT(roundsModuleFirst, 2) << "the page module was mapped before the window's frame showed";
    }
    ASSERT_TRUE(windowShown);
    EXPECT_TRUE(waitForPage(WindowId::WebTvWindow));
    const std::set<std::string> withPage = pageLibrariesMapped(pid);
    EXPECT_TRUE(mapsSomeFileWith(withPage, "vesmira_pages"));
    EXPECT_TRUE(mapsSomeFileWith(withPage, "libQt6WebEngineCore"));
    EXPECT_EQ(program->output(), "");
}

// Where pages draw through OpenGL (here because the environment says so) a page window is made for
// it before it first shows: otherwise Qt replaces the window's native window as the page comes.
TEST_F(PageModule, APageWindowDrawnThroughOpenGlKeepsItsNativeWindowAsItsPageComes) {
    startProgram({}, {{"QSG_RHI_BACKEND", "opengl"}});
    clickControl(WindowId::MainWindow, launchPathOf(WindowId::WebTvWindow).button);
    ASSERT_TRUE(waitShown(WindowId::WebTvWindow));
    const unsigned long firstShown = shown(WindowId::WebTvWindow)->id;
    ASSERT_TRUE(waitForPage(WindowId::WebTvWindow));
    const std::optional<TopLevel> withPage = shown(WindowId::WebTvWindow);
    ASSERT_TRUE(withPage);
    EXPECT_EQ(withPage->id, firstShown);
}

TEST_F(PageModule, WithoutTheModuleAPageWindowOpensWholeWithoutItsPageAndSaysNothing) {
    // The program runs from a folder of its own, where no module lies beside it.
    TemporaryDirectory alone;
    const std::string runner = alone.path() + "/run-alone";
    std::ofstream(runner) << "#!/bin/sh\ncp \"$1\" \"" << alone.path() << "/vesmira\" && exec \"" << alone.path()
                          << "/vesmira\"\n";
    chmod(runner.c_str(), 0700);
    startProgram({}, {}, {}, runner);

    for (const WindowId window : {WindowId::WeatherWindow, WindowId::WebTvWindow}) {
        open(window);
        const WindowEntry& entry = catalogEntry(window);
        for (std::size_t control = 0; control < entry.controls.size(); ++control) {
            const ControlKind kind = entry.controls[control].kind();
            if (kind != ControlKind::PictureBox && kind != ControlKind::ImageButton) continue;
            EXPECT_EQ(screenDiffers(window, visibleRect(entry, control)), std::vector<std::string>{})
                << nameOf(window) << " " << entry.controls[control].name;
        }
        EXPECT_FALSE(waitForPage(window, 3s)) << "a page showed without the module";
        clickControl(window, closeButtonOf(window));
        EXPECT_TRUE(waitGone(window)) << "the close button works without the page";
    }
    EXPECT_EQ(pageLibrariesMapped(program->process().pid()), std::set<std::string>{});
    EXPECT_EQ(program->output(), "");
}

}  // namespace
}  // namespace vesmira::linuxtest
