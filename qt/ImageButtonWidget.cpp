#include "qt/ImageButtonWidget.h"

#include "qt/QtResources.h"

#include <QMouseEvent>
#include <QPainter>

namespace vesmira::qt {

ImageButtonWidget::ImageButtonWidget(const ImageButtonProps& props, const QRect& shownArea, QWidget* parent,
                                     std::function<void()> onClicked)
    : QWidget(parent), props_(props), shownArea_(shownArea), onClicked_(std::move(onClicked)) {
    setMouseTracking(true);
}

void ImageButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture(state_.face(props_)));
}

bool ImageButtonWidget::shows(const QPointF& local) const {
    return shownArea_.contains(mapTo(window(), local.toPoint()));
}

void ImageButtonWidget::setOver(bool over) {
    if (over == state_.isOver()) return;
    over ? state_.pointerEntered() : state_.pointerLeft();
    update();
}

void ImageButtonWidget::enterEvent(QEnterEvent* event) { setOver(shows(event->position())); }

void ImageButtonWidget::leaveEvent(QEvent*) { setOver(false); }

void ImageButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setOver(shows(event->position()));
    state_.leftButtonPressed();
    update();
}

// While the button is held, Qt keeps sending moves here even outside the button.
void ImageButtonWidget::mouseMoveEvent(QMouseEvent* event) { setOver(shows(event->position())); }

// The click handler may destroy this button's window; the button is then only hidden, its
// deletion deferred, and nothing here touches the window after the handler returns.
void ImageButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool click = state_.leftButtonReleased(shows(event->position()));
    update();
    if (click && onClicked_) onClicked_();
}

// A window stops taking input while a modal window waits.
void ImageButtonWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        state_.inputTakenAway();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace vesmira::qt
