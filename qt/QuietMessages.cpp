#include "qt/QuietMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <mutex>
#include <optional>

#include <unistd.h>

namespace vesmira::qt {
namespace {

std::atomic<bool> startingUp{true};
std::mutex displayMutex;
// Qt's xcb plugin warns with the display's name (empty where DISPLAY is not set) before its fatal
// message, which names only the plugin: the name is kept for the line the user sees.
std::optional<QByteArray> failedDisplay;

constexpr char displayWarning[] = "could not connect to display";

QByteArray lineFor(const QString& fatalMessage) {
    const std::lock_guard lock(displayMutex);
    if (failedDisplay) {
        if (failedDisplay->isEmpty()) return "vesmira: cannot open the display: DISPLAY is not set\n";
        return "vesmira: cannot open the display \"" + *failedDisplay + "\"\n";
    }
    return "vesmira: cannot start: " + fatalMessage.section(u'\n', 0, 0).trimmed().toLocal8Bit() + "\n";
}

void quietMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!startingUp.load()) return;
    if (type == QtFatalMsg) {
        const QByteArray line = lineFor(message);
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
        _exit(1);
    }
    if (context.category && std::strcmp(context.category, "qt.qpa.xcb") == 0 && message.startsWith(displayWarning)) {
        const std::lock_guard lock(displayMutex);
        failedDisplay = message.mid(static_cast<qsizetype>(std::strlen(displayWarning))).trimmed().toLocal8Bit();
    }
}

}  // namespace

void installQuietMessageHandler() { qInstallMessageHandler(quietMessage); }

void startUpFinished() { startingUp.store(false); }

}  // namespace vesmira::qt
