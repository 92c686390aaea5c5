/*
 * Forwards each service call to the inner services and records it. The clock's time before the
 * call is its start, and the time after is its return. Other recorded calls can happen during a
 * call, such as ones made by handlers it runs. These are listed after it, before its return time
 * is set, so the list is in order of starting.
 */
#include "fake/RecordingServices.h"

#include "ui/Resources.h"

namespace vesmira::fake {
namespace {

std::string nameOf(WindowId window) { return std::string(catalogEntry(window).name); }

std::string nameOf(ControlRef control) { return nameOf(control.window) + " " + std::string(control.name); }

// Sounds are told apart by the address of their bytes, so equal bytes stored elsewhere report as
// unknown sound.
std::string nameOf(SoundData sound) {
    if (sound.data() == clickSound().data()) return "ClickSound";
    if (sound.data() == closeSound().data()) return "CloseSound";
    return "unknown sound";
}

std::string yesNo(bool value) { return value ? "true" : "false"; }

}  // namespace

template <class Call>
auto RecordingServices::record(std::string description, Call&& call) {
    // The entry is found again by its position, since calls recorded during the call may grow
    // calls_ and move its elements.
    const std::size_t at = calls_.size();
    calls_.push_back({clock_.now(), clock_.now(), std::move(description)});
    // if constexpr lets one template serve both void calls and calls whose result must be passed
    // back.
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        calls_[at].returned = clock_.now();
    } else {
        auto result = call();
        calls_[at].returned = clock_.now();
        return result;
    }
}

std::vector<std::string> RecordingServices::timeline() const {
    std::vector<std::string> lines;
    // Only the start time is listed; the return time stays in calls().
    for (const ServiceCall& call : calls_) lines.push_back("t=" + std::to_string(call.began) + " " + call.call);
    return lines;
}

void RecordingServices::playSound(SoundData sound) {
    record("playSound " + nameOf(sound), [&] { inner_.playSound(sound); });
}

void RecordingServices::pause(std::int32_t milliseconds) {
    record("pause " + std::to_string(milliseconds), [&] { inner_.pause(milliseconds); });
}

void RecordingServices::loadWindow(WindowId window, Modality modality) {
    record("loadWindow " + nameOf(window) + (modality == modal ? " modal" : " modeless"),
           [&] { inner_.loadWindow(window, modality); });
}

void RecordingServices::destroyWindow(WindowId window) {
    record("destroyWindow " + nameOf(window), [&] { inner_.destroyWindow(window); });
}

void RecordingServices::setDisplayState(WindowId window, std::int32_t state) {
    record("setDisplayState " + nameOf(window) + " " + std::to_string(state),
           [&] { inner_.setDisplayState(window, state); });
}

std::int32_t RecordingServices::nativeHandle(ControlRef button) {
    const std::int32_t handle = record("nativeHandle " + nameOf(button), [&] { return inner_.nativeHandle(button); });
    // The handle is known only after the call returns, so it is appended to the description then.
    calls_.back().call += " -> " + std::to_string(handle);
    return handle;
}

void RecordingServices::setHoverHint(std::int32_t handle, std::string_view text, bool balloon, bool alwaysShown) {
    record("setHoverHint " + std::to_string(handle) + " " + std::string(text) + " " + yesNo(balloon) + " " +
               yesNo(alwaysShown),
           [&] { inner_.setHoverHint(handle, text, balloon, alwaysShown); });
}

std::int32_t RecordingServices::randomInteger() {
    return record("randomInteger", [&] { return inner_.randomInteger(); });
}

std::string RecordingServices::integerToText(std::int32_t value) {
    return record("integerToText " + std::to_string(value), [&] { return inner_.integerToText(value); });
}

void RecordingServices::setLabelText(ControlRef label, std::string_view text) {
    record("setLabelText " + nameOf(label) + " " + std::string(text), [&] { inner_.setLabelText(label, text); });
}

// The loop runs inside the call, so its return time is when the loop ended.
void RecordingServices::runMessageLoop(std::int32_t unused) {
    record("runMessageLoop " + std::to_string(unused), [&] { inner_.runMessageLoop(unused); });
}

void RecordingServices::exitProgram() {
    record("exitProgram", [&] { inner_.exitProgram(); });
}

}  // namespace vesmira::fake
