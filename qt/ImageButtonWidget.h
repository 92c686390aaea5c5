// An ImageButton: normal, hover and pressed pictures, and a click for a press and a release both
// over the part of the button that shows. A picture larger than the button is drawn at its own
// size from the button's top-left corner and cut at the button's right and bottom edges.
#pragma once

#include "catalog/WindowCatalog.h"
#include "ui/ImageButtonState.h"

#include <QRect>
#include <QWidget>

#include <functional>

namespace vesmira::qt {

class ImageButtonWidget final : public QWidget {
public:
    // shownArea: the part of the button that its parents and its window leave visible, in
    // window coordinates; only there does the pointer count as over the button.
    ImageButtonWidget(const ImageButtonProps& props, const QRect& shownArea, QWidget* parent,
                      std::function<void()> onClicked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool shows(const QPointF& local) const;
    void setOver(bool over);

    ImageButtonProps props_;
    QRect shownArea_;
    std::function<void()> onClicked_;
    ImageButtonState state_;
};

}  // namespace vesmira::qt
