#include "qt/PageDrawing.h"

#include <QtGui/private/qopenglcontext_p.h>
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

// Made once and kept for the run, as Qt keeps its own. The engine needs it whichever way its
// pages draw: without one it crashes at its first view.
void shareOneContext() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
}

// Decided once, with the first page window: before the engine and its first view exist.
bool pagesDrawnThroughOpenGl() {
    static const bool openGl = [] {
        const QString chosen = qEnvironmentVariable("QT_QUICK_BACKEND");
        const bool drawnThroughOpenGl = !chosen.isEmpty() || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")
                                            ? chosen != u"software"
                                            : !openGlIsSoftware();
        if (!drawnThroughOpenGl) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        shareOneContext();
        return drawnThroughOpenGl;
    }();
    return openGl;
}

}  // namespace

void readyPageDrawing() { pagesDrawnThroughOpenGl(); }

void prepareForPages(QWidget& window) {
    if (!pagesDrawnThroughOpenGl()) return;
    auto* marker = new QOpenGLWidget(&window);
    marker->setGeometry(0, 0, 1, 1);
    marker->hide();
}

}  // namespace vesmira::qt
