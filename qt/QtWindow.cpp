#include "qt/QtWindow.h"

#include "qt/ImageButtonWidget.h"
#include "qt/PageEngine.h"
#include "qt/PictureBoxWidget.h"
#include "qt/PlainLabelWidget.h"
#include "qt/QtResources.h"
#include "qt/QtToolkit.h"
#include "qt/TransparentLabelWidget.h"
#include "ui/Geometry.h"

#include <QCloseEvent>
#include <QTimer>

#include <functional>
#include <utility>

namespace vesmira::qt {

// The top-level widget of one window: frameless, fixed size. Qt never closes it by itself: a
// close request from the system is reported, and the core decides.
class WindowWidget final : public QWidget {
public:
    explicit WindowWidget(std::function<void()> onCloseRequested)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), onCloseRequested_(std::move(onCloseRequested)) {
        setCursor(Qt::ArrowCursor);
    }

    // Runs once, as the window is first painted: whatever it starts comes after the first frame.
    std::function<void()> onFirstPaint;

protected:
    void paintEvent(QPaintEvent*) override {
        if (auto first = std::exchange(onFirstPaint, nullptr)) first();
    }

    // The request may destroy this window's QtWindow; the widget itself is deleted later.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (onCloseRequested_) onCloseRequested_();
    }

private:
    std::function<void()> onCloseRequested_;
};

namespace {

QRect toQRect(const Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtWindow::QtWindow(QtToolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events)
    : toolkit_(toolkit),
      entry_(entry),
      instance_(instance),
      events_(events),
      controls_(entry.controls.size(), nullptr),
      handles_(entry.controls.size(), 0) {
    const WindowId id = entry.id;
    ToolkitEvents* reportTo = &events;
    window_ = new WindowWidget([reportTo, id, instance] { reportTo->closeRequested(id, instance); });
    window_->setWindowTitle(textOf(entry.caption));
    if (entry.icon == Icon::programIcon) window_->setWindowIcon(programIcon());
    if (!entry.background.isDefault) {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, colourOf(entry.background));
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
    }
    window_->setFixedSize(entry.width, entry.height);
    if (entry.showsPages()) {
        // Where pages may draw through OpenGL the window is made for it now, which needs the
        // module; elsewhere the module loads after the first frame.
        if (pagesMayDrawThroughOpenGl()) {
            if (PageEngine* pages = toolkit_.pages().engine()) pages->prepareForPages(*window_);
        }
        window_->onFirstPaint = [this] {
            QTimer::singleShot(0, &lifetime_,
                               [this] { toolkit_.pages().loadThen(lifetime_, [this] { makeBrowsers(); }); });
        };
    }
    window_->move(entry.left, entry.top);
}

QtWindow::~QtWindow() {
    for (const auto& timer : timers_) {
        if (timer) timer->stop();
    }
    if (!window_) return;
    window_->onFirstPaint = nullptr;
    window_->hide();
    // No browser event is ever bound, so no browser is on the call stack here: its page can go
    // now, taking its sound, video and renderer with it.
    for (const auto& browser : browsers_) {
        if (!browser) continue;
        toolkit_.pages().loadedEngine()->endPage(*browser);
        delete browser.data();
    }
    window_->deleteLater();
}

void QtWindow::addControl(std::size_t index, std::optional<std::size_t> parent) {
    QWidget* parentWidget = parent ? controls_[*parent] : window_.data();
    if (!parentWidget) return;
    QWidget* made = makeControl(index, parentWidget);
    if (!made) return;
    const ControlEntry& control = entry_.controls[index];
    made->setGeometry(toQRect(control.rect));
    if (!takesPointer(control.kind())) {
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else if (control.kind() != ControlKind::WebBrowser) {  // the browser hands its cursor to its page
        made->setCursor(cursorFor(control.cursor));
    }
    made->raise();
    controls_[index] = made;
}

QWidget* QtWindow::makeControl(std::size_t index, QWidget* parent) {
    const ControlEntry& control = entry_.controls[index];
    ToolkitEvents* reportTo = &events_;
    const ControlAddress at = address(index);
    switch (control.kind()) {
        case ControlKind::PictureBox: {
            PictureBoxWidget::PressHandler onPress;
            if (control.binding && control.binding->event == Event::leftButtonDown) {
                onPress = [reportTo, at](std::int32_t x, std::int32_t y, std::int32_t keyState) {
                    reportTo->leftButtonDown(at, x, y, keyState);
                };
            }
            return new PictureBoxWidget(control.as<PictureBoxProps>(), parent, std::move(onPress));
        }
        case ControlKind::ImageButton: {
            auto* button = new ImageButtonWidget(control.as<ImageButtonProps>(), toQRect(visibleRect(entry_, index)),
                                                 parent, [reportTo, at] { reportTo->clicked(at); });
            handles_[index] = toolkit_.newButtonHandle();
            return button;
        }
        case ControlKind::TransparentLabel:
            return new TransparentLabelWidget(control.as<TransparentLabelProps>(), parent);
        case ControlKind::Label:
            return new PlainLabelWidget(control.as<LabelProps>(), parent);
        case ControlKind::WebBrowser:
            // Its browser comes into it after the window's first frame.
            browserSlots_.push_back(index);
            return new QWidget(parent);
        case ControlKind::Timer: {
            // Never drawn; it ticks from one interval after the load until the window goes.
            auto* timer = new QTimer(window_.data());
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(control.as<TimerProps>().intervalMs);
            QObject::connect(timer, &QTimer::timeout, [reportTo, at] { reportTo->tick(at); });
            timer->start();
            timers_.emplace_back(timer);
            return nullptr;
        }
    }
    return nullptr;
}

// Without the page module the window stays whole, its page left out.
void QtWindow::makeBrowsers() {
    PageEngine* pages = toolkit_.pages().engine();
    if (!pages) return;
    pages->readyDrawing();
    for (const std::size_t index : browserSlots_) {
        QWidget* slot = controls_[index];
        if (!slot) continue;
        const ControlEntry& control = entry_.controls[index];
        QWidget* browser = pages->makeBrowser(control.as<WebBrowserProps>().address, cursorFor(control.cursor), slot);
        browser->setGeometry(slot->rect());
        browser->show();
        browsers_.emplace_back(browser);
    }
    browserSlots_.clear();
}

// The window system learns of a modal window, keeps it above the others and brings it forward at
// a click on one of them.
void QtWindow::show(Modality modality) {
    if (!window_) return;
    if (modality == modal) window_->setWindowModality(Qt::ApplicationModal);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtWindow::bringToFront() {
    if (!window_) return;
    if (window_->isMinimized()) window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void QtWindow::minimize() {
    if (window_) window_->showMinimized();
}

void QtWindow::setInputEnabled(bool enabled) {
    if (window_) window_->setEnabled(enabled);
}

std::int32_t QtWindow::nativeHandle(std::size_t button) { return button < handles_.size() ? handles_[button] : 0; }

void QtWindow::setLabelText(std::size_t label, std::string_view text) {
    if (label >= controls_.size() || entry_.controls[label].kind() != ControlKind::TransparentLabel) return;
    if (auto* shown = static_cast<TransparentLabelWidget*>(controls_[label])) shown->setText(text);
}

void QtWindow::setHoverHint(std::size_t button, std::string_view text) {
    if (button < controls_.size() && controls_[button]) controls_[button]->setToolTip(textOf(text));
}

}  // namespace vesmira::qt
