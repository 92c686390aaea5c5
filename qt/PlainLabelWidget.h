// A plain Label: opaque, its whole rectangle in its background colour, its text in its font and
// text colour from the left edge, centred in its height. It takes the pointer like any control.
#pragma once

#include "catalog/WindowCatalog.h"

#include <QString>
#include <QWidget>

namespace vesmira::qt {

class PlainLabelWidget final : public QWidget {
public:
    PlainLabelWidget(const LabelProps& props, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColour_;
    QColor backgroundColour_;
};

}  // namespace vesmira::qt
