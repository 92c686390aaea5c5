#include "qt/PageDrawing.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QQuickWindow>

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
        const bool chosenByUser =
            qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
        if (!chosenByUser && openGlIsSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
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
