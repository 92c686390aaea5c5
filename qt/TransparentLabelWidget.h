// A TransparentLabel: black text in its font on one line, from the left edge and centred in the
// label's height, no background, cut at its edges.
#pragma once

#include "catalog/WindowCatalog.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace vesmira::qt {

class TransparentLabelWidget final : public QWidget {
public:
    TransparentLabelWidget(const TransparentLabelProps& props, QWidget* parent);
    // The old text goes entirely: Qt repaints what lies beneath before the new text.
    void setText(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace vesmira::qt
