#include "qt/EngineSwitches.h"

#include <QtGlobal>

namespace vesmira::qt {

QByteArrayList engineSwitches() {
    QByteArrayList switches{
        // The engine's log would go to the program's output, which stays empty.
        "--log-level=3",
        // The second zygote forks the helper processes that run without the sandbox (network,
        // audio, storage). This engine runs those services in its browser process, so the zygote
        // would only sit there, holding some 50 MB of the engine's library; a helper that is
        // still wanted is started directly instead.
        "--no-unsandboxed-zygote",
    };
    // The engine reads the same variable to turn its sandbox off (for root, or where a user asks).
    // Without the sandbox a zygote guards nothing: it only keeps a copy of the engine, some
    // 50 MB, loaded to fork renderers from, and a renderer is started directly instead. With the
    // sandbox the zygote stays, since it makes each renderer's namespaces.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) switches.append("--no-zygote");
    return switches;
}

}  // namespace vesmira::qt
