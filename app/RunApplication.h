// The program's start-up: MainWindow, the message loop, and the end.
#pragma once

namespace vesmira {
void runApplication();
}  // namespace vesmira
