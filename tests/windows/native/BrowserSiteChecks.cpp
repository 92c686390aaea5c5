// Calls the browser's container as the WebBrowser control would, for what a page could ask of it:
// a context menu, a drop, a message box, a new window, a download, closing its browser. Built for
// Windows and run under wine64 by tests/windows/BrowserSiteTest.cpp; prints "ok NAME" or
// "FAIL NAME: why" for each check and exits with the number of failures.
#include "FakeBrowser.h"

#include "win32/BrowserFeatures.h"
#include "win32/BrowserSite.h"

#include <exdispid.h>
#include <urlmon.h>

#include <cstdio>
#include <initializer_list>
#include <string>

using namespace vesmira::win32;
using vesmira::win32::checks::FakeBrowser;

namespace {

int failures = 0;

void check(bool passed, const char* name, const std::string& why = {}) {
    if (!passed) ++failures;
    std::printf(passed ? "ok %s\n" : "FAIL %s: %s\n", name, why.c_str());
    std::fflush(stdout);
}

BOOL CALLBACK countIfOurs(HWND window, LPARAM counted) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) ++*reinterpret_cast<int*>(counted);
    return TRUE;
}

// Every window of this process, hidden or shown: a menu or a message box would add one.
int windowsOfThisProcess() {
    int count = 0;
    EnumWindows(countIfOurs, reinterpret_cast<LPARAM>(&count));
    return count;
}

template <typename Interface>
Interface* ask(IUnknown* object, REFIID iid) {
    Interface* found = nullptr;
    if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&found)))) return nullptr;
    return found;
}

// The menu kinds the control asks for: the page's, an image's, a control's, a table's, a
// selection's, a link's.
void contextMenuShowsNothing(BrowserSite* site) {
    auto* handler = ask<IDocHostUIHandler>(static_cast<IOleClientSite*>(site), IID_IDocHostUIHandler);
    if (!handler) return check(false, "context menu", "no IDocHostUIHandler");
    const int before = windowsOfThisProcess();
    bool allHandled = true;
    for (DWORD kind : {0u, 1u, 2u, 3u, 4u, 5u}) {
        POINT at{10, 10};
        allHandled = allHandled && handler->ShowContextMenu(kind, &at, nullptr, nullptr) == S_OK;
    }
    handler->Release();
    check(allHandled, "context menu: handled by the host (S_OK) for every kind");
    check(windowsOfThisProcess() == before, "context menu: no window shown");
}

void dropTargetRefusesEveryDrop(BrowserSite* site) {
    auto* handler = ask<IDocHostUIHandler>(static_cast<IOleClientSite*>(site), IID_IDocHostUIHandler);
    if (!handler) return check(false, "drop target", "no IDocHostUIHandler");
    IDropTarget* target = nullptr;
    const HRESULT given = handler->GetDropTarget(nullptr, &target);
    handler->Release();
    check(given == S_OK && target, "drop target: the host gives its own (S_OK)");
    if (!target) return;
    const POINTL at{20, 20};
    const DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    DWORD onEnter = offered, onOver = offered, onDrop = offered;
    target->DragEnter(nullptr, MK_LBUTTON, at, &onEnter);
    target->DragOver(MK_LBUTTON, at, &onOver);
    target->Drop(nullptr, 0, at, &onDrop);
    check(onEnter == DROPEFFECT_NONE && onOver == DROPEFFECT_NONE && onDrop == DROPEFFECT_NONE,
          "drop target: enter, over and drop all answer DROPEFFECT_NONE",
          "effects " + std::to_string(onEnter) + ", " + std::to_string(onOver) + ", " + std::to_string(onDrop));
    check(target->Release() == 0, "drop target: the caller's reference is the only one");
}

// alert() comes as MB_OK, confirm() as MB_OKCANCEL; the answer must come without a box.
void messagesAnsweredAtOnce(BrowserSite* site) {
    auto* showUi = ask<IDocHostShowUI>(static_cast<IOleClientSite*>(site), IID_IDocHostShowUI);
    if (!showUi) return check(false, "messages", "the site offers no IDocHostShowUI");
    const int before = windowsOfThisProcess();
    wchar_t text[] = L"from the page", caption[] = L"Message from webpage";
    bool allCancelled = true;
    for (DWORD type : {MB_OK | MB_ICONWARNING, MB_OKCANCEL | MB_ICONQUESTION, MB_YESNO}) {
        LRESULT answer = IDOK;
        allCancelled = allCancelled && showUi->ShowMessage(nullptr, text, caption, type, nullptr, 0, &answer) == S_OK &&
                       answer == IDCANCEL;
    }
    check(allCancelled, "messages: answered S_OK with IDCANCEL");
    check(showUi->ShowHelp(nullptr, nullptr, 0, 0, POINT{0, 0}, nullptr) == S_OK, "messages: help handled (S_OK)");
    check(windowsOfThisProcess() == before, "messages: no window shown");
    showUi->Release();
}

// Fires one event at the advised sink with `count` arguments, held last first as DISPPARAMS holds
// them; those at `flags` are VARIANT_BOOL pointers of type `type`, the others empty. Gives the
// places whose flag the sink set, as bits.
unsigned fire(IDispatch* sink, DISPID event, unsigned count, std::initializer_list<unsigned> flags,
              VARTYPE type = VT_BOOL) {
    VARIANT_BOOL values[7] = {};
    VARIANT arguments[7];
    for (VARIANT& argument : arguments) VariantInit(&argument);
    for (unsigned place : flags) {
        arguments[place].vt = static_cast<VARTYPE>(type | VT_BYREF);
        arguments[place].pboolVal = &values[place];
    }
    DISPPARAMS parameters{arguments, nullptr, count, 0};
    sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
    unsigned set = 0;
    for (unsigned place = 0; place < count; ++place) {
        if (values[place] != VARIANT_FALSE) set |= 1u << place;
    }
    return set;
}

void eventsThatLeaveTheRegionAreCancelled(BrowserSite* site) {
    FakeBrowser browser;
    site->start(&browser, L"about:blank");
    IDispatch* sink = browser.sink();
    check(sink != nullptr, "events: a sink is advised when the page starts");
    if (!sink) return site->stop();
    struct Event {
        const char* name;
        DISPID id;
        unsigned count, cancelAt;
        bool cancelled;
    };
    const Event events[] = {
        {"NewWindow2 (ppDisp, Cancel)", DISPID_NEWWINDOW2, 2, 0, true},
        {"NewWindow3 (ppDisp, Cancel, dwFlags, context, url)", DISPID_NEWWINDOW3, 5, 3, true},
        {"FileDownload (ActiveDocument, Cancel)", DISPID_FILEDOWNLOAD, 2, 0, true},
        {"WindowClosing (IsChildWindow, Cancel)", DISPID_WINDOWCLOSING, 2, 0, true},
        // The page's own navigation is no request to leave: it passes.
        {"BeforeNavigate2 passes", DISPID_BEFORENAVIGATE2, 7, 0, false},
    };
    // Every argument a flag: only Cancel may be set, and only where the event is cancelled.
    for (const Event& event : events) {
        const unsigned set = fire(sink, event.id, event.count, {0, 1, 2, 3, 4, 5, 6});
        const unsigned expected = event.cancelled ? 1u << event.cancelAt : 0u;
        check(set == expected, (std::string("events: ") + event.name).c_str(),
              "flags set at " + std::to_string(set) + ", expected " + std::to_string(expected));
    }
    // Arguments not of the event's shape are left alone.
    check(fire(sink, DISPID_NEWWINDOW2, 2, {0, 1}, VT_I4) == 0 && fire(sink, DISPID_NEWWINDOW3, 5, {4}) == 0,
          "events: a flag not where the event has Cancel, or not a VARIANT_BOOL*, is not written");
    site->stop();
    check(browser.sinkAtClose, "events: still heard while the document closes (its unload handler may ask)");
    check(browser.advises == 1 && browser.unadvises == 1 && !browser.sink(),
          "events: the sink is unadvised when the page ends");
}

// The page starts and ends 50 times on one browser: every reference the site, the sink and the
// browser took comes back.
void pagesComeAndGoWithoutLeaks(HWND host) {
    FakeBrowser browser;
    const ULONG browserAtStart = browser.references();
    bool everyPageConnected = true, everySinkFreed = true, everySiteFreed = true;
    for (int page = 0; page < 50; ++page) {
        auto* site = new BrowserSite(host);
        site->start(&browser, L"about:blank");
        IDispatch* sink = browser.keepSink();
        everyPageConnected = everyPageConnected && sink && browser.clientSite() == site;
        site->stop();
        if (sink) everySinkFreed = everySinkFreed && sink->Release() == 0;
        site->AddRef();
        everySiteFreed = everySiteFreed && site->Release() == 1;
        site->Release();
    }
    check(everyPageConnected && browser.advises == 50 && browser.unadvises == 50,
          "50 pages: each advised once and unadvised once",
          std::to_string(browser.advises) + " advises, " + std::to_string(browser.unadvises) + " unadvises");
    check(everySinkFreed, "50 pages: no one holds a sink after its page");
    check(everySiteFreed, "50 pages: the site's own reference is its last one after stop()");
    check(browser.references() == browserAtStart && !browser.clientSite(),
          "50 pages: the browser's references back to where they started",
          std::to_string(browser.references()) + " against " + std::to_string(browserAtStart) +
              (browser.clientSite() ? ", a client site still set" : ""));
}

// The system's own control (Wine's here: it starts, only its HTML engine is missing), made afresh
// for each of 50 pages as a page window makes it: after each page it holds nothing of the site.
void systemControlComesAndGoes(HWND host) {
    std::string faults;
    for (int page = 0; page < 50; ++page) {
        IOleObject* browser = nullptr;
        const HRESULT made = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                              reinterpret_cast<void**>(&browser));
        if (FAILED(made)) return check(false, "system control", "CoCreateInstance gave " + std::to_string(made));
        auto* site = new BrowserSite(host);
        const bool started = site->start(browser, L"about:blank");
        site->stop();
        site->AddRef();
        const ULONG siteLeft = site->Release();
        site->Release();
        browser->Release();
        if (!started || siteLeft != 1) {
            faults += " page " + std::to_string(page) + ": started " + std::to_string(started) + ", site references " +
                      std::to_string(siteLeft) + ";";
        }
    }
    check(faults.empty(), "system control: 50 pages, each started, and the site let go of after it", faults);
}

// A browser without the events point, or one refusing the sink, still starts and ends.
void eventFailuresAreQuiet(HWND host) {
    struct Case {
        const char* name;
        bool hasEventPoint, acceptsAdvise;
    };
    for (const Case& c : {Case{"no events point", false, true}, Case{"Advise refused", true, false}}) {
        FakeBrowser browser;
        browser.hasEventPoint = c.hasEventPoint;
        browser.acceptsAdvise = c.acceptsAdvise;
        const ULONG atStart = browser.references();
        auto* site = new BrowserSite(host);
        site->start(&browser, L"about:blank");
        const bool activated = browser.activations == 1;
        site->stop();
        site->Release();
        check(activated && browser.unadvises == 0 && browser.references() == atStart,
              (std::string("quiet failure: ") + c.name + ": the browser is activated all the same").c_str());
    }
}

void featureSwitchesAreOn() {
    restrictBrowserFeatures();
    for (const auto& [feature, name] : {std::pair{FEATURE_WEBOC_POPUPMANAGEMENT, "pop-up management"},
                                        {FEATURE_RESTRICT_FILEDOWNLOAD, "file downloads restricted"},
                                        {FEATURE_LOCALMACHINE_LOCKDOWN, "local machine lockdown"}}) {
        const HRESULT state = CoInternetIsFeatureEnabled(feature, GET_FEATURE_FROM_PROCESS);
        check(state == S_OK, (std::string("feature switch on for the process: ") + name).c_str(),
              "CoInternetIsFeatureEnabled gave " + std::to_string(state));
    }
}

}  // namespace

int wmain() {
    if (FAILED(OleInitialize(nullptr))) {
        std::printf("FAIL OleInitialize\n");
        return 1;
    }
    HWND host = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 300, 200, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    auto* site = new BrowserSite(host);
    contextMenuShowsNothing(site);
    dropTargetRefusesEveryDrop(site);
    messagesAnsweredAtOnce(site);
    eventsThatLeaveTheRegionAreCancelled(site);
    site->Release();
    pagesComeAndGoWithoutLeaks(host);
    eventFailuresAreQuiet(host);
    systemControlComesAndGoes(host);
    featureSwitchesAreOn();
    DestroyWindow(host);
    OleUninitialize();
    return failures;
}
