/*
 * Settles a plain label's text, colours and font once when it is made; each paint fills the whole
 * rectangle before drawing the text, so Qt need not clear it.
 */
#include "qt/PlainLabelWidget.h"

#include "qt/QtResources.h"

#include <QPainter>

namespace vesmira::qt {

PlainLabelWidget::PlainLabelWidget(const LabelProps& props, QWidget* parent)
    : QWidget(parent),
      text_(QString::fromUtf8(props.text.data(), static_cast<qsizetype>(props.text.size()))),
      textColour_(props.textColour.isDefault ? QColor(Qt::black) : colourOf(props.textColour)),
      backgroundColour_(props.backgroundColour.isDefault ? palette().color(QPalette::Window)
                                                         : colourOf(props.backgroundColour)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (props.font) setFont(fontFor(*props.font));
}

void PlainLabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour_);
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
}

}  // namespace vesmira::qt
