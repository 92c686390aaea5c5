// A PictureBox: one picture at its own size or stretched over the whole box, no border. It may
// hold child controls, which Qt places from its top-left corner and cuts at its edges.
#pragma once

#include "catalog/WindowCatalog.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace vesmira::qt {

class PictureBoxWidget final : public QWidget {
public:
    // x, y in the box's own coordinates; keyState as the system's mouse-message flags.
    using PressHandler = std::function<void(std::int32_t x, std::int32_t y, std::int32_t keyState)>;

    PictureBoxWidget(const PictureBoxProps& props, QWidget* parent, PressHandler onLeftButtonDown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QPixmap& shown();

    PictureBoxProps props_;
    PressHandler onLeftButtonDown_;
    QPixmap stretched_;  // the picture scaled to the box, made on the first paint
};

// The mouse-message key flags: left, right, shift, control, middle.
std::int32_t keyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace vesmira::qt
