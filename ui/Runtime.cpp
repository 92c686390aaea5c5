#include "ui/Runtime.h"

#include "ui/Geometry.h"

#include <algorithm>
#include <string>

namespace vesmira {

Runtime::Runtime(Toolkit& toolkit) : toolkit_(toolkit) {}

Runtime::~Runtime() { closeAllWindows(); }

void Runtime::playSound(SoundData sound) { toolkit_.playSound(sound); }

void Runtime::pause(std::int32_t milliseconds) { toolkit_.pause(milliseconds); }

// A window already loaded is only brought to the front by its next load: nothing to prepare.
void Runtime::prepareWindow(WindowId window) {
    if (mainWindowClosed_ || slot(window)) return;
    toolkit_.prepareWindow(catalogEntry(window));
}

void Runtime::loadWindow(WindowId window, Modality modality) {
    if (mainWindowClosed_) return;
    if (auto& open = slot(window)) {
        open->native->bringToFront();
        return;
    }
    const WindowEntry& entry = catalogEntry(window);
    const std::uint32_t instance = nextInstance_++;
    bool modalWaitOver = false;
    auto& loaded = slot(window).emplace(LoadedWindow{instance, toolkit_.makeWindow(entry, instance, *this),
                                                     modality == modal ? &modalWaitOver : nullptr});
    for (const std::size_t control : buildOrder(entry)) loaded.native->addControl(control, entry.parentIndex(control));
    if (modality == modal) modalWaits_.push_back(window);
    updateInputEnabled();

    if (entry.created) entry.created->handler();
    if (LoadedWindow* shown = current(window, instance)) shown->native->show(modality);
    if (modality == modal) toolkit_.runUntil(modalWaitOver);
    // The flag goes with this frame; a window that outlives its wait (the program ended it, or
    // the loop ended by itself) must not keep pointing at it.
    if (LoadedWindow* waited = current(window, instance)) waited->modalWaitOver = nullptr;
}

void Runtime::destroyWindow(WindowId window) {
    auto& loaded = slot(window);
    if (!loaded) return;
    LoadedWindow closing = std::move(*loaded);
    loaded.reset();
    std::erase(modalWaits_, window);
    if (closing.modalWaitOver) *closing.modalWaitOver = true;
    if (window == WindowId::MainWindow) endProgram();
    closing.native.reset();
    updateInputEnabled();
    toolkit_.wake();
}

void Runtime::setDisplayState(WindowId window, std::int32_t state) {
    auto& loaded = slot(window);
    if (loaded && state == displayStateMinimized) loaded->native->minimize();
}

std::int32_t Runtime::nativeHandle(ControlRef button) {
    auto& loaded = slot(button.window);
    const auto index = catalogEntry(button.window).indexOf(button.name);
    if (!loaded || !index || catalogEntry(button.window).controls[*index].kind() != ControlKind::ImageButton) return 0;
    return loaded->native->nativeHandle(*index);
}

void Runtime::setHoverHint(std::int32_t handle, std::string_view text, bool, bool) {
    if (const auto [window, button] = buttonOf(handle); window) window->setHoverHint(button, text);
}

std::int32_t Runtime::randomInteger() { return toolkit_.randomInteger(); }

std::string Runtime::integerToText(std::int32_t value) { return std::to_string(value); }

void Runtime::setLabelText(ControlRef label, std::string_view text) {
    auto& loaded = slot(label.window);
    const auto index = catalogEntry(label.window).indexOf(label.name);
    if (!loaded || !index || catalogEntry(label.window).controls[*index].kind() != ControlKind::TransparentLabel)
        return;
    loaded->native->setLabelText(*index, text);
}

void Runtime::runMessageLoop(std::int32_t) { toolkit_.runUntil(mainWindowClosed_); }

// The windows still open go with the program, quietly: no handler runs and no sound plays.
void Runtime::exitProgram() {
    closeAllWindows();
    toolkit_.exitProgram();
}

bool Runtime::isLoaded(WindowId window) const { return slot(window).has_value(); }

bool Runtime::acceptsInput(WindowId window) const {
    return !mainWindowClosed_ && isLoaded(window) && (modalWaits_.empty() || modalWaits_.back() == window);
}

std::optional<Runtime::LoadedWindow>& Runtime::slot(WindowId window) {
    return windows_[static_cast<std::size_t>(window)];
}

const std::optional<Runtime::LoadedWindow>& Runtime::slot(WindowId window) const {
    return windows_[static_cast<std::size_t>(window)];
}

Runtime::LoadedWindow* Runtime::current(WindowId window, std::uint32_t instance) {
    auto& loaded = slot(window);
    return loaded && loaded->instance == instance ? &*loaded : nullptr;
}

const ControlEntry* Runtime::boundControl(const ControlAddress& address, Event event) {
    if (!current(address.window, address.instance)) return nullptr;
    const auto controls = catalogEntry(address.window).controls;
    if (address.control >= controls.size()) return nullptr;
    const ControlEntry& control = controls[address.control];
    return control.binding && control.binding->event == event ? &control : nullptr;
}

// A handle of no loaded button (0, or one of a window since closed) names nothing.
std::pair<NativeWindow*, std::size_t> Runtime::buttonOf(std::int32_t handle) {
    for (std::size_t window = 0; window < windows_.size() && handle != 0; ++window) {
        if (!windows_[window]) continue;
        const auto controls = catalogEntry(static_cast<WindowId>(window)).controls;
        for (std::size_t control = 0; control < controls.size(); ++control) {
            if (controls[control].kind() == ControlKind::ImageButton &&
                windows_[window]->native->nativeHandle(control) == handle) {
                return {windows_[window]->native.get(), control};
            }
        }
    }
    return {nullptr, 0};
}

void Runtime::updateInputEnabled() {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i]) windows_[i]->native->setInputEnabled(acceptsInput(static_cast<WindowId>(i)));
    }
}

// MainWindow is gone: every wait ends, so that the nested loops unwind and the program ends.
void Runtime::endProgram() {
    mainWindowClosed_ = true;
    for (auto& loaded : windows_) {
        if (loaded && loaded->modalWaitOver) *loaded->modalWaitOver = true;
    }
    modalWaits_.clear();
}

void Runtime::closeAllWindows() {
    for (auto& loaded : windows_) loaded.reset();
    modalWaits_.clear();
}

// The handler may destroy the button's own window: nothing here touches it afterwards.
void Runtime::clicked(ControlAddress button) {
    if (!acceptsInput(button.window)) return;
    if (const ControlEntry* control = boundControl(button, Event::clicked)) control->binding->handler();
}

void Runtime::leftButtonDown(ControlAddress box, std::int32_t x, std::int32_t y, std::int32_t keyState) {
    if (!acceptsInput(box.window)) return;
    if (const ControlEntry* control = boundControl(box, Event::leftButtonDown)) {
        control->binding->pointerHandler(x, y, keyState);
    }
}

void Runtime::tick(ControlAddress timer) {
    if (mainWindowClosed_) return;
    if (const ControlEntry* control = boundControl(timer, Event::tick)) control->binding->handler();
}

// A close request from the system closes the window at once, as its close button would, but
// without the sound; a window that waits behind a modal one stays.
void Runtime::closeRequested(WindowId window, std::uint32_t instance) {
    if (acceptsInput(window) && current(window, instance)) destroyWindow(window);
}

}  // namespace vesmira
