// Records every run-time service call that handlers and start-up make, with the virtual times at
// which it began and returned, then passes it on.
#pragma once

#include "fake/FakeToolkit.h"
#include "ui/RuntimeServices.h"

#include <string>
#include <vector>

namespace vesmira::fake {

struct ServiceCall {
    std::int64_t began;
    std::int64_t returned;
    // "playSound ClickSound", "pause 200", "loadWindow MusicWindow modeless",
    // "nativeHandle MusicWindow 图形按钮7 -> 4101" (with what it returned), ...
    std::string call;
};

class RecordingServices final : public RuntimeServices {
public:
    RecordingServices(RuntimeServices& inner, const FakeToolkit& clock) : inner_(inner), clock_(clock) {}

    const std::vector<ServiceCall>& calls() const { return calls_; }
    // The calls alone, "t=200 loadWindow MusicWindow modeless" each, for comparing sequences.
    std::vector<std::string> timeline() const;

    void playSound(SoundData sound) override;
    void pause(std::int32_t milliseconds) override;
    // Passed on but not recorded: a hint to the platform, not a step that a handler's sequence
    // shows; the fake toolkit's own journal records it.
    void prepareWindow(WindowId window) override { inner_.prepareWindow(window); }
    void loadWindow(WindowId window, Modality modality) override;
    void destroyWindow(WindowId window) override;
    void setDisplayState(WindowId window, std::int32_t state) override;
    std::int32_t nativeHandle(ControlRef button) override;
    void setHoverHint(std::int32_t handle, std::string_view text, bool balloon, bool alwaysShown) override;
    std::int32_t randomInteger() override;
    std::string integerToText(std::int32_t value) override;
    void setLabelText(ControlRef label, std::string_view text) override;
    void runMessageLoop(std::int32_t unused) override;
    void exitProgram() override;

private:
    template <class Call>
    auto record(std::string description, Call&& call);

    RuntimeServices& inner_;
    const FakeToolkit& clock_;
    std::vector<ServiceCall> calls_;
};

}  // namespace vesmira::fake
