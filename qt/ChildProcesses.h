// The web engine's helper processes (its zygotes and, under them, a renderer per page) end only
// when they notice that the program has gone, which on a busy machine can take seconds. A user
// expects nothing of the program to run on once its last window has gone, so at its end the
// program ends its engine's processes itself and waits, within a bound, until they have gone.
// Any other child (a sound server that a library started, say) is left alone.
#pragma once

#include <chrono>

namespace vesmira::qt {

// Before the engine starts: a renderer whose zygote ends first becomes the program's own child,
// so that the end below reaches it too.
void adoptOrphanedHelpers();
// Once the engine has shut down: asks each of its processes to end, reaps each as it goes, and
// kills those still running once `bound` has passed.
void endEngineProcesses(std::chrono::milliseconds bound);

}  // namespace vesmira::qt
