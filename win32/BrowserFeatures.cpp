#include "win32/BrowserFeatures.h"

#include "win32/WinApi.h"

#include <urlmon.h>

#include <initializer_list>

namespace vesmira::win32 {
namespace {

using SetFeature = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD, BOOL);

}  // namespace

// urlmon is loaded here, with the first page window, rather than imported at start-up: the
// program without a page window never needs it.
void restrictBrowserFeatures() {
    static bool done = false;
    if (done) return;
    done = true;
    HMODULE urlmon = LoadLibraryW(L"urlmon.dll");  // kept loaded: the switches live in it
    if (!urlmon) return;
    const auto setFeature =
        reinterpret_cast<SetFeature>(reinterpret_cast<void*>(GetProcAddress(urlmon, "CoInternetSetFeatureEnabled")));
    if (!setFeature) return;
    for (INTERNETFEATURELIST feature :
         {FEATURE_WEBOC_POPUPMANAGEMENT, FEATURE_RESTRICT_FILEDOWNLOAD, FEATURE_LOCALMACHINE_LOCKDOWN}) {
        setFeature(feature, SET_FEATURE_ON_PROCESS, TRUE);  // a switch this system lacks stays as it was
    }
}

}  // namespace vesmira::win32
