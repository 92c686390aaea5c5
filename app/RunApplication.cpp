#include "app/RunApplication.h"

#include "ui/RuntimeServices.h"

namespace vesmira {

// No sound and no pause at start-up; the program lives exactly as long as MainWindow.
void runApplication() {
    services().loadWindow(WindowId::MainWindow, modeless);
    services().runMessageLoop(0);
    services().exitProgram();
}

}  // namespace vesmira
