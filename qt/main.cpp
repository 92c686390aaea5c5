// The Linux launcher's entry point: Qt, the toolkit, the core's lifecycle over it, and the
// program itself. The program takes no command line and reports nothing.
#include "app/RunApplication.h"
#include "qt/ChildProcesses.h"
#include "qt/EngineSwitches.h"
#include "qt/QtToolkit.h"
#include "qt/QuietMessages.h"
#include "ui/Runtime.h"

#include <QApplication>

#include <unistd.h>

#include <vector>

int main() {
    vesmira::qt::installQuietMessageHandler();
    // The engine's sandbox cannot run for the superuser; everyone else keeps it.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A dialog that the engine's view puts up stays a Qt window, which the browser control keeps
    // off the screen; a desktop's own dialog would show past it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The program writes nothing, not even Qt's cache of compiled shaders.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    // Nor Mesa's, which the OpenGL drivers keep under ~/.cache for the program and its engine.
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");

    // When QTWEBENGINE_CHROMIUM_FLAGS is set, the engine takes its switches from there alone and
    // ignores those given after --webEngineArgs: they go there as well.
    QByteArrayList engineSwitches = vesmira::qt::engineSwitches();
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + engineSwitches.join(' '));
    }

    char name[] = "vesmira";
    char engineArguments[] = "--webEngineArgs";
    std::vector<char*> argv{name, engineArguments};
    for (QByteArray& engineSwitch : engineSwitches) argv.push_back(engineSwitch.data());
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    vesmira::qt::adoptOrphanedHelpers();
    {
        QApplication application(argc, argv.data());
        vesmira::qt::startUpFinished();
        QApplication::setQuitOnLastWindowClosed(false);
        vesmira::qt::QtToolkit toolkit;
        vesmira::Runtime runtime(toolkit);
        vesmira::ServicesInstallation installation(runtime);
        vesmira::runApplication();
    }
    // The windows have gone with the application, and the engine has shut down.
    vesmira::qt::endEngineProcesses(std::chrono::seconds(3));
    return 0;
}
