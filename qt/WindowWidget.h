// The top-level widget of one window: frameless, fixed size. Qt never closes it by itself: a
// close request from the system is reported, and the core decides.
#pragma once

#include <QWidget>

#include <functional>

namespace vesmira::qt {

class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(std::function<void()> onCloseRequested);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onCloseRequested_;
};

}  // namespace vesmira::qt
