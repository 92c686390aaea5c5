// The browser's container as the WebBrowser control would call it, in a Windows test program
// under wine64 (tests/windows/native/BrowserSiteChecks.cpp): Wine has no HTML engine here, so a
// real page cannot ask; a fake browser stands in for the control's events and references.
#include "WindowsProgram.h"

namespace vesmira::wine {
namespace {

const std::string checks64 =
    std::string(VESMIRA_WINDOWS_EXE_DIR) + "/win64/tests/windows/native/browser_site_checks.exe";

// Each behaviour by the name its check prints, so that a check that stops running is missed.
TEST(BrowserSite, KeepsWhatAPageAsksInsideItsRegion) {
    ASSERT_NE(stage, nullptr);
    const Session::Finished finished = stage->run(checks64, 60s);
    ASSERT_TRUE(finished.status.has_value()) << "the checks did not end\n" << finished.output;
    EXPECT_EQ(*finished.status, 0) << finished.output;
    std::string missing;
    for (const char* expected : {
             "ok context menu: handled by the host (S_OK) for every kind",
             "ok context menu: no window shown",
             "ok drop target: the host gives its own (S_OK)",
             "ok drop target: enter, over and drop all answer DROPEFFECT_NONE",
             "ok drop target: the caller's reference is the only one",
             "ok messages: answered S_OK with IDCANCEL",
             "ok messages: help handled (S_OK)",
             "ok messages: no window shown",
             "ok events: a sink is advised when the page starts",
             "ok events: NewWindow2 (ppDisp, Cancel)",
             "ok events: NewWindow3 (ppDisp, Cancel, dwFlags, context, url)",
             "ok events: FileDownload (ActiveDocument, Cancel)",
             "ok events: WindowClosing (IsChildWindow, Cancel)",
             "ok events: BeforeNavigate2 passes",
             "ok events: a flag not where the event has Cancel, or not a VARIANT_BOOL*, is not written",
             "ok events: still heard while the document closes (its unload handler may ask)",
             "ok events: the sink is unadvised when the page ends",
             "ok 50 pages: each advised once and unadvised once",
             "ok 50 pages: no one holds a sink after its page",
             "ok 50 pages: the site's own reference is its last one after stop()",
             "ok 50 pages: the browser's references back to where they started",
             "ok quiet failure: no events point: the browser is activated all the same",
             "ok quiet failure: Advise refused: the browser is activated all the same",
             "ok system control: 50 pages, each started, and the site let go of after it",
             "ok feature switch on for the process: pop-up management",
             "ok feature switch on for the process: file downloads restricted",
             "ok feature switch on for the process: local machine lockdown",
         }) {
        if (finished.output.find(std::string(expected) + "\n") == std::string::npos)
            missing += std::string(expected) + "\n";
    }
    EXPECT_EQ(missing, "") << "these did not pass";
}

}  // namespace
}  // namespace vesmira::wine
