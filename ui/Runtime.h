// The window lifecycle that every platform shares: the run-time services built over a Toolkit.
// At most one instance of a window; parents made before children; `created` once per load;
// modal loads that nest and return when their window goes; destroying a window that is not
// loaded does nothing; closing MainWindow ends the loop.
#pragma once

#include "ui/RuntimeServices.h"
#include "ui/Toolkit.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vesmira {

class Runtime final : public RuntimeServices, private ToolkitEvents {
public:
    explicit Runtime(Toolkit& toolkit);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void playSound(SoundData sound) override;
    void pause(std::int32_t milliseconds) override;
    void prepareWindow(WindowId window) override;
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

    bool isLoaded(WindowId window) const;
    // Whether the window takes input: all do, unless a modal window waits; then only the
    // innermost modal window does.
    bool acceptsInput(WindowId window) const;

private:
    struct LoadedWindow {
        std::uint32_t instance = 0;
        std::unique_ptr<NativeWindow> native;
        bool* modalWaitOver = nullptr;  // the flag a modal load waits on, while it waits
    };

    std::optional<LoadedWindow>& slot(WindowId window);
    const std::optional<LoadedWindow>& slot(WindowId window) const;
    // The loaded window that an event names, if that load is still the current one.
    LoadedWindow* current(WindowId window, std::uint32_t instance);
    const ControlEntry* boundControl(const ControlAddress& address, Event event);
    // The loaded window and the ImageButton of it that a native handle names.
    std::pair<NativeWindow*, std::size_t> buttonOf(std::int32_t handle);
    void updateInputEnabled();
    void endProgram();
    void closeAllWindows();

    void clicked(ControlAddress button) override;
    void leftButtonDown(ControlAddress box, std::int32_t x, std::int32_t y, std::int32_t keyState) override;
    void tick(ControlAddress timer) override;
    void closeRequested(WindowId window, std::uint32_t instance) override;

    Toolkit& toolkit_;
    std::array<std::optional<LoadedWindow>, windowCount> windows_;
    std::vector<WindowId> modalWaits_;  // the innermost last
    std::uint32_t nextInstance_ = 1;
    bool mainWindowClosed_ = false;
};

}  // namespace vesmira
