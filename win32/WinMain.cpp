// The program's entry point on Windows: the Win32 platform, the shared lifecycle over it, and
// the start-up that every platform runs. No command line is read.
#include "app/RunApplication.h"
#include "ui/Runtime.h"
#include "win32/Win32Toolkit.h"
#include "win32/WinApi.h"

#include <commctrl.h>
#include <ole2.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // OLE on this thread for the browser control and the picture decoder.
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    vesmira::win32::Win32Toolkit toolkit(instance);
    vesmira::Runtime runtime(toolkit);
    vesmira::ServicesInstallation installed(runtime);
    vesmira::runApplication();  // ends the process once MainWindow has closed
    return 0;
}
