#include "qt/PictureBoxWidget.h"

#include "qt/QtResources.h"

#include <QMouseEvent>
#include <QPainter>

namespace vesmira::qt {

PictureBoxWidget::PictureBoxWidget(const PictureBoxProps& props, QWidget* parent, PressHandler onLeftButtonDown)
    : QWidget(parent), props_(props), onLeftButtonDown_(std::move(onLeftButtonDown)) {
    // The picture covers the whole box in every box of the catalog, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QPixmap& PictureBoxWidget::shown() {
    const QPixmap& original = picture(props_.picture);
    if (props_.mode == PictureMode::ownSize || original.size() == size()) return original;
    // The scale comes from the whole box, also where the box reaches beyond its window, and
    // each direction is scaled on its own.
    if (stretched_.size() != size()) {
        stretched_ = original.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return stretched_;
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, shown());
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onLeftButtonDown_) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    onLeftButtonDown_(at.x(), at.y(), keyStateOf(event->buttons(), event->modifiers()));
}

std::int32_t keyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    std::int32_t state = 0;
    if (buttons & Qt::LeftButton) state |= 0x0001;
    if (buttons & Qt::RightButton) state |= 0x0002;
    if (modifiers & Qt::ShiftModifier) state |= 0x0004;
    if (modifiers & Qt::ControlModifier) state |= 0x0008;
    if (buttons & Qt::MiddleButton) state |= 0x0010;
    return state;
}

}  // namespace vesmira::qt
