// A recording fake platform with a virtual clock, for the core's tests. It dispatches scripted
// input (clicks and presses on controls named by window and name, close requests, checks) at
// virtual times, in whatever loop is running, nested loops of modal loads included. Time only
// passes when a script step lies ahead or a pause runs; timers tick at their exact times.
//
// Implemented, and where it differs from Qt and Win32:
// - Nothing is drawn, no page is loaded and no sound is played; the recorder (RecordingServices.h)
//   logs each service call with the virtual times it began and returned.
// - Modal wait: a nested loop over the script. Input for a window that takes none is dropped and
//   counted (droppedInputs), so that a test sees what the windows behind refused.
// - Pause: the clock moves on by the pause, ticking timers; scripted input waits for the handler.
// - When the script runs out every loop ends, as if the session closed (scriptRanOut).
// - Random numbers: those the test sets, then a fixed sequence, so that every run counts alike.
#pragma once

#include "ui/Toolkit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vesmira::fake {

struct FakeControl {
    std::size_t index = 0;
    std::optional<std::size_t> parent;
    std::string text;         // a label's text as shown now
    std::int32_t handle = 0;  // an ImageButton's native handle
    std::optional<std::string> hint;
};

class FakeToolkit;

class FakeWindow final : public NativeWindow {
public:
    FakeWindow(FakeToolkit& toolkit, const WindowEntry& entry, std::uint32_t instance, ToolkitEvents& events);
    ~FakeWindow() override;

    void addControl(std::size_t index, std::optional<std::size_t> parent) override;
    void show(Modality modality) override { shownAs_ = modality; }
    void bringToFront() override {
        ++broughtToFront_;
        minimized_ = false;
    }
    void minimize() override { minimized_ = true; }
    void setInputEnabled(bool enabled) override { inputEnabled_ = enabled; }
    std::int32_t nativeHandle(std::size_t button) override;
    void setLabelText(std::size_t label, std::string_view text) override;
    void setHoverHint(std::size_t button, std::string_view text) override;

    const WindowEntry& entry() const { return entry_; }
    std::uint32_t instance() const { return instance_; }
    ToolkitEvents& events() const { return events_; }
    bool shown() const { return shownAs_.has_value(); }
    std::optional<Modality> shownAs() const { return shownAs_; }
    bool minimized() const { return minimized_; }
    bool inputEnabled() const { return inputEnabled_; }
    int broughtToFront() const { return broughtToFront_; }
    // The controls in the order they were made, which is also the painting order.
    const std::vector<FakeControl>& controls() const { return controls_; }
    const FakeControl* control(std::string_view name) const;

private:
    FakeToolkit& toolkit_;
    const WindowEntry& entry_;
    std::uint32_t instance_;
    ToolkitEvents& events_;
    std::vector<FakeControl> controls_;
    std::optional<Modality> shownAs_;
    bool minimized_ = false;
    bool inputEnabled_ = true;
    int broughtToFront_ = 0;
};

struct Click {
    WindowId window;
    std::string_view control;
};
struct Press {
    WindowId window;
    std::string_view control;
    std::int32_t x = 0, y = 0, keyState = 0;
};
struct CloseRequest {
    WindowId window;
};
struct Check {
    std::function<void()> run;
};
using Input = std::variant<Click, Press, CloseRequest, Check>;

class FakeToolkit final : public Toolkit {
public:
    // Script: the input happens at that virtual time, or as soon after as a loop takes input.
    FakeToolkit& at(std::int64_t timeMs, Input input);
    void setRandomNumbers(std::vector<std::int32_t> numbers);

    std::int64_t now() const { return now_; }
    const FakeWindow* window(WindowId window) const;  // nullptr unless loaded
    std::vector<WindowId> loadedWindows() const;
    std::optional<std::string> hoverHint(WindowId window, std::string_view button) const;
    std::string labelText(WindowId window, std::string_view label) const;
    bool scriptRanOut() const { return scriptRanOut_; }
    bool exited() const { return exited_; }
    int exitStatus() const { return exitStatus_; }
    int droppedInputs() const { return droppedInputs_; }
    int deepestLoop() const { return deepestLoop_; }
    // The toolkit calls around a load, in order, as "t=1000 prepareWindow WeatherWindow",
    // "t=1000 pause 200", "t=1200 makeWindow WeatherWindow".
    const std::vector<std::string>& loadJournal() const { return loadJournal_; }

    std::unique_ptr<NativeWindow> makeWindow(const WindowEntry& entry, std::uint32_t instance,
                                             ToolkitEvents& events) override;
    void runUntil(const bool& finished) override;
    void wake() override {}
    void pause(std::int32_t milliseconds) override;
    void prepareWindow(const WindowEntry& entry) override;
    void playSound(SoundData) override {}
    std::int32_t randomInteger() override;
    void exitProgram() override;

private:
    friend class FakeWindow;
    struct Step {
        std::int64_t time;
        Input input;
    };
    struct Timer {
        const FakeWindow* window;
        std::size_t control;
        std::int32_t interval;
        std::int64_t due;
    };

    void advanceTo(std::int64_t time);
    void journal(std::string_view call, std::string_view argument);
    void perform(const Input& input);
    FakeWindow* target(WindowId window);

    std::int64_t now_ = 0;
    std::deque<Step> script_;
    std::vector<Timer> timers_;
    std::map<WindowId, FakeWindow*> windows_;
    std::vector<std::string> loadJournal_;
    std::deque<std::int32_t> randomNumbers_;
    std::uint32_t randomState_ = 12345;
    std::int32_t nextHandle_ = 0x1000;
    bool scriptRanOut_ = false;
    bool exited_ = false;
    int exitStatus_ = -1;
    int droppedInputs_ = 0;
    int loopDepth_ = 0;
    int deepestLoop_ = 0;
};

}  // namespace vesmira::fake
