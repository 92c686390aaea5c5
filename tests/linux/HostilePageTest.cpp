// Page windows on pages that misbehave, served by hostile_server.py (the linux-hostile build points
// its addresses there): a page that never answers, one that answers 500, one that resets the
// connection, an unreachable port, an endless redirect, one that asks for a password, one that opens
// popups, starts downloads, asks questions and objects to being left, one that plays a tone, links
// and scripts to addresses that only the desktop could open, a print, a colour chooser, full screen,
// every permission the engine asks about, an endless body and a script that never yields; and a
// modeless page window left waiting while MainWindow closes.
// Whatever the page does, the window opens with its whole frame at its place, no other window
// appears, no program of the desktop is started, its close button removes it after the close pause,
// the sound ends with it, nothing is written and the program ends with status 0. Each test serves
// its page in a network of its own, so that the rows run side by side on the build's one port.
#include "tests/linux/support/AudioServer.h"
#include "tests/linux/support/FakeOpeners.h"
#include "tests/linux/support/PrivateNetwork.h"
#include "tests/linux/support/ProgramFixture.h"
#include "tests/linux/support/ProgramMemory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <signal.h>
#include <set>
#include <thread>

namespace vesmira::linuxtest {
namespace {

enum class Outcome {
    none,  // nothing the page can tell
    playsSound,
    refused,  // the page turns green once its request has been refused
};

struct HostileCase {
    const char* name;
    WindowId window;
    const char* page;  // the server's page for every address; none: the page chosen by the address
    Outcome outcome;
};
void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

const HostileCase cases[] = {
    {"NeverAnswers", WindowId::QqToolsWindow, nullptr, Outcome::none},
    {"Answers500", WindowId::FunnyPicturesWindow, nullptr, Outcome::none},
    {"ResetsTheConnection", WindowId::RecipesWindow, nullptr, Outcome::none},
    {"UnreachablePort", WindowId::MusicWindow, nullptr, Outcome::none},
    {"RedirectsWithoutEnd", WindowId::OffroadGameWindow, nullptr, Outcome::none},
    {"AsksForAPassword", WindowId::ZombieGameWindow, "password", Outcome::refused},
    {"OpensPopupsDownloadsAndQuestions", WindowId::WebTvWindow, nullptr, Outcome::none},
    {"PlaysATone", WindowId::WeatherWindow, nullptr, Outcome::playsSound},
    {"CustomSchemeLinkClicked", WindowId::QqToolsWindow, "custom-scheme-link", Outcome::none},
    {"MailtoLinkClicked", WindowId::WeatherWindow, "mailto-link", Outcome::none},
    {"Prints", WindowId::FunnyPicturesWindow, "print", Outcome::refused},
    {"ColourInputClicked", WindowId::RecipesWindow, "colour-input", Outcome::none},
    {"AsksForFullScreen", WindowId::WebTvWindow, "full-screen", Outcome::refused},
    {"AsksForTheLocation", WindowId::OffroadGameWindow, "location", Outcome::refused},
    {"AsksToNotify", WindowId::ZombieGameWindow, "notifications", Outcome::refused},
    {"AsksForTheCamera", WindowId::QqToolsWindow, "camera", Outcome::refused},
    {"AsksForTheMicrophone", WindowId::FunnyPicturesWindow, "microphone", Outcome::refused},
    {"AsksToCaptureTheScreen", WindowId::WeatherWindow, "screen-capture", Outcome::refused},
    {"EndlessBody", WindowId::WeatherWindow, "endless-body", Outcome::none},
    {"ScriptNeverYields", WindowId::RecipesWindow, "endless-script", Outcome::none},
};

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// What lies in /tmp, but for what the other tests and builds that may run beside this one make
// there: their X servers, test directories, Wine's server and the compiler's temporaries.
std::set<std::string> temporaryFiles() {
    static const std::regex others(R"((vesmira-test-|\.X|bash_jobs|wine-|cc\w{6}\.).*)");
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator("/tmp")) {
        const std::string name = item.path().filename().string();
        if (!std::regex_match(name, others)) names.insert(name);
    }
    return names;
}

class HostileFixture : public ProgramFixture {
protected:
    // The page server of this test alone, serving `page` (or the pages chosen by their addresses).
    void serve(const char* page) {
        // The X server starts before the test's network does: X servers in different networks do not
        // see each other's listening sockets, so two of them could take the same display.
        ProgramFixture::SetUp();
        ASSERT_TRUE(enterPrivateNetwork()) << "no network of the test's own (the test needs root or user namespaces)";
        std::vector<std::string> command{"/usr/bin/python3", VESMIRA_TEST_PAGE_SERVER,
                                         std::to_string(VESMIRA_TEST_PAGE_PORT)};
        if (page) command.insert(command.end(), {"--page", page});
        server = ChildProcess(command, {{"PATH", "/usr/bin:/bin"}});
        ASSERT_TRUE(waitUntil([] { return listensOn(VESMIRA_TEST_PAGE_PORT); }, 10s, 20ms))
            << "the page server did not start";
        audio = std::make_unique<AudioServer>();
        ASSERT_TRUE(audio->ready()) << "the PulseAudio server did not start";
    }

    // The engine asks about a camera or microphone only where it finds one: it is given stand-ins.
    void startProgram() {
        ProgramFixture::startProgram(audio->address(),
                                     {{"PATH", openers.path()},
                                      {"QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --use-fake-device-for-media-stream"}});
    }

    // What a page may never leave behind, checked once the program has ended.
    void expectNothingLeft(const std::set<std::string>& temporaryBefore) {
        EXPECT_EQ(openers.started(), std::vector<std::string>{}) << "the desktop was asked to open an address";
        EXPECT_EQ(program->output(), "") << "the program reports nothing";
        EXPECT_EQ(program->filesWritten(), std::vector<std::string>{}) << "the program writes nothing under its home";
        std::vector<std::string> newInTmp;
        for (const std::string& name : temporaryFiles()) {
            if (!temporaryBefore.contains(name)) newInTmp.push_back(name);
        }
        EXPECT_EQ(newInTmp, std::vector<std::string>{}) << "new files in /tmp";
    }

    ChildProcess server;
    FakeOpeners openers;
    std::unique_ptr<AudioServer> audio;
};

class HostilePage : public HostileFixture, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override { serve(GetParam().page); }

    // Every window shown is MainWindow or the page window: no dialog, no popup.
    std::vector<std::string> strangers(WindowId window) {
        std::vector<std::string> found;
        std::vector<const WindowEntry*> own{&catalogEntry(WindowId::MainWindow), &catalogEntry(window),
                                            &catalogEntry(launchPathOf(window).opener)};
        for (const TopLevel& shown : x->topLevels()) {
            if (shown.overrideRedirect) continue;
            if (std::ranges::any_of(own, [&](const WindowEntry* entry) {
                    return shown.width == entry->width && shown.height == entry->height;
                })) {
                continue;
            }
            found.push_back(std::to_string(shown.width) + "x" + std::to_string(shown.height) + " \"" + shown.title +
                            "\"");
        }
        return found;
    }

    // Every pixel of the window that the page does not cover shows what the catalog puts there.
    std::vector<std::string> frameDiffers(WindowId window) {
        const WindowEntry& entry = catalogEntry(window);
        const Scene scene(entry);
        std::vector<std::string> differences;
        waitUntil(
            [&] {
                differences.clear();
                const Grab screen = x->grab(windowLeft, windowTop, entry.width, entry.height);
                for (int y = 0; y < entry.height && differences.size() < 10; ++y) {
                    for (int x = 0; x < entry.width && differences.size() < 10; ++x) {
                        const auto top = scene.drawnAt(x, y);
                        if (top && entry.controls[*top].kind() == ControlKind::WebBrowser) continue;
                        const auto expected = scene.expectedAt(x, y);
                        if (!expected) continue;
                        const Rgb seen = screen.at(windowLeft + x, windowTop + y);
                        if (distance(seen, *expected) <= 4) continue;
                        differences.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ") expected " +
                                              toString(*expected) + ", seen " + toString(seen));
                    }
                }
                return differences.empty();
            },
            5s, 100ms);
        return differences;
    }

    // A point of the window where the page takes the pointer.
    WindowPoint pagePoint(WindowId window) {
        const WindowEntry& entry = catalogEntry(window);
        return *Scene(entry).pointOn(*entry.indexOf("超文本浏览框1"));
    }
};

TEST_P(HostilePage, TheWindowOpensWholeClosesOnTimeAndLeavesNoDialogNoSoundNoFile) {
    const HostileCase& hostile = GetParam();
    const std::set<std::string> temporaryBefore = temporaryFiles();
    startProgram();
    audio->startRecording();
    open(hostile.window);

    // The page does its worst on its own and again on a click, which lets a page do more.
    std::vector<std::string> seen;
    const auto watchFor = [&](std::chrono::milliseconds time) {
        const auto until = Clock::now() + time;
        while (Clock::now() < until && seen.empty()) {
            seen = strangers(hostile.window);
            std::this_thread::sleep_for(100ms);
        }
    };
    watchFor(2500ms);
    clickAt(hostile.window, pagePoint(hostile.window));
    watchFor(2500ms);
    EXPECT_EQ(seen, std::vector<std::string>{}) << "a window appeared beside the page window";
    ASSERT_TRUE(program->process().running()) << "the program ended; it wrote: " << program->output();
    const auto stillShown = shown(hostile.window);
    ASSERT_TRUE(stillShown) << "the page window went away by itself";
    EXPECT_EQ(std::make_pair(stillShown->x, stillShown->y), std::make_pair(windowLeft, windowTop))
        << "the page moved its window";
    if (hostile.outcome == Outcome::refused) {
        const WindowPoint onPage = pagePoint(hostile.window);
        EXPECT_TRUE(waitUntil(
            [&] {
                return distance(x->pixel(windowLeft + onPage.x, windowTop + onPage.y), Rgb{0, 255, 0}) <= 2;
            },
            5s, 50ms))
            << "the page's request was not refused; the page shows "
            << toString(x->pixel(windowLeft + onPage.x, windowTop + onPage.y));
    }

    parkPointer();
    EXPECT_EQ(frameDiffers(hostile.window), std::vector<std::string>{}) << "the frame is not whole";
    const int playing = peakOf(audio->stopRecording());
    if (hostile.outcome == Outcome::playsSound) {
        EXPECT_GT(playing, 5000) << "the page's tone did not sound (so its end cannot be heard either)";
    }

    const auto clicked = Clock::now();
    clickControl(hostile.window, closeButtonOf(hostile.window));
    ASSERT_TRUE(waitGone(hostile.window, 3s)) << "the close button did not close the window";
    const auto closedAfter = Clock::now() - clicked;
    EXPECT_GE(closedAfter, 150ms) << "the window went before its close pause";
    EXPECT_LT(closedAfter, 1000ms) << "the page held the window up";

    // The close sound has ended by now; anything heard is the page.
    std::this_thread::sleep_for(500ms);
    audio->startRecording();
    std::this_thread::sleep_for(700ms);
    EXPECT_LT(peakOf(audio->stopRecording()), 200) << "sound goes on after the window closed";
    EXPECT_TRUE(waitUntil([&] { return renderers(program->process().pid()).empty(); }, 5s))
        << "the page's renderer outlived its window";
    EXPECT_EQ(strangers(hostile.window), std::vector<std::string>{});

    if (const WindowId opener = launchPathOf(hostile.window).opener; opener != WindowId::MainWindow) {
        clickControl(opener, closeButtonOf(opener));
        ASSERT_TRUE(waitGone(opener));
    }
    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    EXPECT_EQ(program->process().waitForExit(5s), 0);
    expectNothingLeft(temporaryBefore);
}

class PageWaiting : public HostileFixture {
protected:
    void SetUp() override { serve("never-answers"); }
};

// MainWindow stays usable beside a modeless page window; closing it ends the program whatever the
// page is waiting for.
TEST_F(PageWaiting, ClosingMainWindowEndsTheProgramAtOnce) {
    const std::set<std::string> temporaryBefore = temporaryFiles();
    startProgram();
    open(WindowId::WeatherWindow);
    std::this_thread::sleep_for(2s);
    const pid_t group = program->process().pid();

    // The page window opened over MainWindow, at the same place.
    x->raise(shown(WindowId::MainWindow)->id);
    clickControl(WindowId::MainWindow, closeButtonOf(WindowId::MainWindow));
    EXPECT_EQ(program->process().waitForExit(5s), 0) << "the program did not end on time";
    EXPECT_FALSE(shown(WindowId::WeatherWindow)) << "the page window outlived the program";
    EXPECT_TRUE(waitUntil([&] { return kill(-group, 0) != 0; }, 5s)) << "a process of the program is left running";
    expectNothingLeft(temporaryBefore);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostilePage, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesmira::linuxtest
