#include "qt/PageDrawing.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QQuickWindow>
#include <QString>

namespace vesmira::qt {
namespace {

bool openGlIsSoftware() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return true;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray name = QByteArray(renderer ? renderer : "").toLower();
    context.doneCurrent();
    return name.isEmpty() || name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swrast");
}

// Decided once, with the first page window: before the engine and its first view exist.
bool pagesDrawnThroughOpenGl() {
    static const bool openGl = [] {
        const QString chosen = qEnvironmentVariable("QT_QUICK_BACKEND");
        if (!chosen.isEmpty() || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) return chosen != u"software";
        if (!openGlIsSoftware()) return true;
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return false;
    }();
    return openGl;
}

}  // namespace

void prepareForPages(QWidget& window) {
    if (!pagesDrawnThroughOpenGl()) return;
    auto* marker = new QOpenGLWidget(&window);
    marker->setGeometry(0, 0, 1, 1);
    marker->hide();
}

}  // namespace vesmira::qt
