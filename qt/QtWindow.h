// One loaded window on Qt: a frameless top-level widget with a child widget per control, each
// at its catalog rectangle inside its parent control, over the siblings made before it.
#pragma once

#include "ui/Toolkit.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QTimer;
class QWidget;

namespace vesmira::qt {

class QtToolkit;
class TransparentLabelWidget;
class WindowWidget;

class QtWindow final : public NativeWindow {
public:
    QtWindow(QtToolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events);
    // Hides the window and ends its pages at once; the widgets go once the event that may have
    // led here (a click on one of them) has been handled.
    ~QtWindow() override;

    void addControl(std::size_t index, std::optional<std::size_t> parent) override;
    void show(Modality modality) override;
    void bringToFront() override;
    void minimize() override;
    void setInputEnabled(bool enabled) override;
    std::int32_t nativeHandle(std::size_t button) override;
    void setLabelText(std::size_t label, std::string_view text) override;
    void setHoverHint(std::size_t button, std::string_view text) override;

private:
    QWidget* makeControl(std::size_t index, QWidget* parent);
    ControlAddress address(std::size_t index) const { return {entry_.id, instance_, index}; }
    void makeBrowsers();

    QtToolkit& toolkit_;
    const WindowEntry& entry_;
    std::uint32_t instance_;
    ToolkitEvents& events_;
    QPointer<WindowWidget> window_;
    std::vector<QWidget*> controls_;     // by catalog index; null for a Timer or a control not made
    std::vector<std::int32_t> handles_;  // by catalog index; 0 where the control has none
    std::vector<QPointer<QTimer>> timers_;
    std::vector<QPointer<QWidget>> browsers_;  // made by the page module
    // The WebBrowser controls whose browsers come after the window's first frame, by catalog index.
    std::vector<std::size_t> browserSlots_;
    QObject lifetime_;  // what a later step for this window waits on: it goes with the window
};

}  // namespace vesmira::qt
