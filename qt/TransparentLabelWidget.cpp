/*
 * Paints one line of UTF-8 text with no background of its own: the constructor applies the props'
 * font, if there is one, and the first text; setText converts and schedules a repaint; paintEvent
 * draws the text black, from the left and vertically centred.
 */
#include "qt/TransparentLabelWidget.h"

#include "qt/QtResources.h"

#include <QPainter>

namespace vesmira::qt {

TransparentLabelWidget::TransparentLabelWidget(const TransparentLabelProps& props, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    if (props.font) setFont(fontFor(*props.font));
    setText(props.text);
}

void TransparentLabelWidget::setText(std::string_view text) {
    text_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    update();
}

void TransparentLabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, text_);
}

}  // namespace vesmira::qt
