#include "qt/WindowWidget.h"

#include <QCloseEvent>

namespace vesmira::qt {

WindowWidget::WindowWidget(std::function<void()> onCloseRequested)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), onCloseRequested_(std::move(onCloseRequested)) {
    setCursor(Qt::ArrowCursor);
}

// The request may destroy this window's NativeWindow; the widget itself is deleted later.
void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequested_) onCloseRequested_();
}

}  // namespace vesmira::qt
