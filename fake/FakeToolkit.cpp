/*
 * Runs the fake windows and the scripted clock behind the core's tests. Each FakeWindow registers
 * itself by window id when constructed, and removes itself and its timers when destroyed. runUntil
 * takes script steps in the order they were added. For each step it first calls advanceTo, so
 * every timer due by then ticks at its own time. Then perform hands the input to the window, but
 * only if that window is loaded and takes input. Random numbers come from the test's list first,
 * then from a fixed generator.
 */
#include "fake/FakeToolkit.h"

#include <algorithm>
#include <cassert>

namespace vesmira::fake {

FakeWindow::FakeWindow(FakeToolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events)
    : toolkit_(toolkit), entry_(entry), instance_(instance), events_(events) {
    toolkit_.windows_[entry.id] = this;
}

FakeWindow::~FakeWindow() {
    // Timers go first, so advanceTo never reaches a destroyed window through a timer's pointer.
    std::erase_if(toolkit_.timers_, [this](const FakeToolkit::Timer& timer) { return timer.window == this; });
    toolkit_.windows_.erase(entry_.id);
}

void FakeWindow::addControl(std::size_t index, std::optional<std::size_t> parent) {
    const ControlEntry& entry = entry_.controls[index];
    assert(!parent || std::ranges::any_of(controls_, [&](const FakeControl& made) { return made.index == *parent; }));
    FakeControl control{index, parent, {}, 0, std::nullopt};
    if (entry.kind() == ControlKind::TransparentLabel) control.text = entry.as<TransparentLabelProps>().text;
    if (entry.kind() == ControlKind::Label) control.text = entry.as<LabelProps>().text;
    // Only image buttons get a handle, counting up from 0x1000, so the first is 4096 and the sixth
    // 4101; every other control keeps 0.
    if (entry.kind() == ControlKind::ImageButton) control.handle = toolkit_.nextHandle_++;
    if (entry.kind() == ControlKind::Timer) {
        const std::int32_t interval = entry.as<TimerProps>().intervalMs;
        // The first tick falls one interval after now: a 10000 ms timer added at t=500 first ticks
        // at t=10500.
        toolkit_.timers_.push_back({this, index, interval, toolkit_.now_ + interval});
    }
    controls_.push_back(std::move(control));
}

std::int32_t FakeWindow::nativeHandle(std::size_t button) {
    const auto found = std::ranges::find(controls_, button, &FakeControl::index);
    return found == controls_.end() ? 0 : found->handle;
}

void FakeWindow::setLabelText(std::size_t label, std::string_view text) {
    const auto found = std::ranges::find(controls_, label, &FakeControl::index);
    if (found != controls_.end()) found->text = text;
}

void FakeWindow::setHoverHint(std::size_t button, std::string_view text) {
    const auto found = std::ranges::find(controls_, button, &FakeControl::index);
    if (found != controls_.end()) found->hint = text;
}

const FakeControl* FakeWindow::control(std::string_view name) const {
    // A name missing from the catalog gives no index, which matches no control, so the result is
    // nullptr.
    const auto index = entry_.indexOf(name);
    const auto found = std::ranges::find(controls_, index, &FakeControl::index);
    return found == controls_.end() ? nullptr : &*found;
}

FakeToolkit& FakeToolkit::at(std::int64_t timeMs, Input input) {
    // Steps run in the order added, not sorted by time. After at(5000, a).at(1000, b), b runs at
    // 5000, since the clock never moves back.
    script_.push_back({timeMs, std::move(input)});
    return *this;
}

void FakeToolkit::setRandomNumbers(std::vector<std::int32_t> numbers) {
    randomNumbers_.assign(numbers.begin(), numbers.end());
}

const FakeWindow* FakeToolkit::window(WindowId window) const {
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second;
}

std::vector<WindowId> FakeToolkit::loadedWindows() const {
    std::vector<WindowId> loaded;
    for (const auto& [id, window] : windows_) loaded.push_back(id);
    return loaded;
}

std::optional<std::string> FakeToolkit::hoverHint(WindowId window, std::string_view button) const {
    const FakeWindow* open = this->window(window);
    const FakeControl* control = open ? open->control(button) : nullptr;
    return control ? control->hint : std::nullopt;
}

std::string FakeToolkit::labelText(WindowId window, std::string_view label) const {
    const FakeWindow* open = this->window(window);
    const FakeControl* control = open ? open->control(label) : nullptr;
    return control ? control->text : std::string{};
}

std::unique_ptr<NativeWindow> FakeToolkit::makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                                      ToolkitEvents& events) {
    journal("makeWindow", entry.name);
    return std::make_unique<FakeWindow>(*this, entry, instance, events);
}

// When the script runs out, every loop ends, as if the user had walked away and the session
// closed: a test sees it through scriptRanOut().
void FakeToolkit::runUntil(const bool& finished) {
    deepestLoop_ = std::max(deepestLoop_, ++loopDepth_);
    while (!finished && !scriptRanOut_) {
        if (script_.empty()) {
            scriptRanOut_ = true;
            break;
        }
        // Timers due first may finish this loop, for example by closing its window. The step then
        // stays queued for an outer loop.
        advanceTo(script_.front().time);
        if (finished) break;
        const Step step = std::move(script_.front());
        // The step is popped before perform, because perform may start a nested loop that must see
        // the next step, not this one.
        script_.pop_front();
        perform(step.input);
    }
    --loopDepth_;
}

// Windows keep ticking through a pause; scripted input, close requests included, waits for the
// handler to end.
void FakeToolkit::pause(std::int32_t milliseconds) {
    journal("pause", std::to_string(milliseconds));
    advanceTo(now_ + milliseconds);
}

void FakeToolkit::prepareWindow(const WindowEntry& entry) { journal("prepareWindow", entry.name); }

void FakeToolkit::journal(std::string_view call, std::string_view argument) {
    loadJournal_.push_back("t=" + std::to_string(now_) + " " + std::string(call) + " " + std::string(argument));
}

std::int32_t FakeToolkit::randomInteger() {
    if (!randomNumbers_.empty()) {
        const std::int32_t number = randomNumbers_.front();
        randomNumbers_.pop_front();
        return number;
    }
    randomState_ = randomState_ * 1103515245u + 12345u;
    // Unsigned arithmetic wraps modulo 2^32, and the mask keeps 15 bits, so results run from 0 to
    // 32767.
    return static_cast<std::int32_t>((randomState_ >> 16) & 0x7fff);
}

void FakeToolkit::exitProgram() {
    exited_ = true;
    // exitStatus stays -1 until this runs, and no running loop is stopped by it.
    exitStatus_ = 0;
}

void FakeToolkit::advanceTo(std::int64_t time) {
    while (true) {
        const auto next = std::ranges::min_element(timers_, {}, &Timer::due);
        // A timer due exactly at time still fires. Among timers due together, the one added first
        // fires first.
        if (next == timers_.end() || next->due > time) break;
        now_ = next->due;
        // Rescheduled before the tick, since a handler may add or erase timers. For example, at
        // interval 10000 from 0, advanceTo(25000) ticks at 10000 and 20000, leaves the next tick
        // due at 30000 and ends with now at 25000.
        next->due += next->interval;
        const FakeWindow& window = *next->window;
        window.events().tick({window.entry().id, window.instance(), next->control});
    }
    now_ = std::max(now_, time);
}

FakeWindow* FakeToolkit::target(WindowId window) {
    const auto found = windows_.find(window);
    // Input for a window that is not loaded, or whose input is disabled, is dropped and counted.
    if (found == windows_.end() || !found->second->inputEnabled()) {
        ++droppedInputs_;
        return nullptr;
    }
    return found->second;
}

void FakeToolkit::perform(const Input& input) {
    if (const auto* click = std::get_if<Click>(&input)) {
        FakeWindow* window = target(click->window);
        // The index comes from the catalog, not the live window, so a misnamed control trips the
        // assert even when the window is not loaded.
        const auto index = catalogEntry(click->window).indexOf(click->control);
        assert(index && "scripted clicks name controls of the catalog");
        if (window) window->events().clicked({click->window, window->instance(), *index});
    } else if (const auto* press = std::get_if<Press>(&input)) {
        FakeWindow* window = target(press->window);
        const auto index = catalogEntry(press->window).indexOf(press->control);
        assert(index && "scripted presses name controls of the catalog");
        if (window)
            window->events().leftButtonDown({press->window, window->instance(), *index}, press->x, press->y,
                                            press->keyState);
    } else if (const auto* request = std::get_if<CloseRequest>(&input)) {
        if (FakeWindow* window = target(request->window))
            window->events().closeRequested(request->window, window->instance());
    } else {
        std::get<Check>(input).run();
    }
}

}  // namespace vesmira::fake
