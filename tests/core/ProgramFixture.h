// Runs the whole program on the fake platform from a script of timed input.
#pragma once

#include "app/RunApplication.h"
#include "fake/FakePlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vesmira {

class ProgramTest : public testing::Test {
protected:
    void click(std::int64_t time, WindowId window, std::string_view control) {
        ui.at(time, fake::Click{window, control});
    }
    void check(std::int64_t time, std::function<void()> checks) { ui.at(time, fake::Check{std::move(checks)}); }
    void closeMainWindowAt(std::int64_t time) { click(time, WindowId::MainWindow, "图形按钮7"); }

    // Ends the program as closing MainWindow does, whatever else is open or waiting.
    void endProgramAt(std::int64_t time) {
        check(time, [] { services().destroyWindow(WindowId::MainWindow); });
    }

    // The native handle that the fake gave a button of a loaded window.
    std::int32_t handleOf(WindowId window, std::string_view button) const {
        const fake::FakeWindow* open = ui.window(window);
        return open && open->control(button) ? open->control(button)->handle : 0;
    }

    // Runs the program; the script must end it by closing MainWindow.
    void run() {
        runApplication();
        EXPECT_FALSE(ui.scriptRanOut()) << "the script closes MainWindow";
        EXPECT_TRUE(ui.exited());
        EXPECT_EQ(ui.exitStatus(), 0);
    }

    // The calls that began in [from, to), as "t=1200 loadWindow MusicWindow modeless".
    std::vector<std::string> callsBetween(std::int64_t from, std::int64_t to) const {
        std::vector<std::string> lines;
        for (const fake::ServiceCall& call : platform.recorder.calls()) {
            if (call.began >= from && call.began < to)
                lines.push_back("t=" + std::to_string(call.began) + " " + call.call);
        }
        return lines;
    }

    // When the first call of that text began and returned; -1 where there was none.
    std::int64_t beganAt(std::string_view text) const {
        for (const fake::ServiceCall& call : platform.recorder.calls()) {
            if (call.call == text) return call.began;
        }
        return -1;
    }
    std::int64_t returnedAt(std::string_view text) const {
        for (const fake::ServiceCall& call : platform.recorder.calls()) {
            if (call.call == text) return call.returned;
        }
        return -1;
    }

    std::size_t countCalls(std::string_view text) const {
        std::size_t count = 0;
        for (const fake::ServiceCall& call : platform.recorder.calls()) count += call.call == text ? 1 : 0;
        return count;
    }

    fake::FakePlatform platform;
    fake::FakeToolkit& ui = platform.toolkit;
};

}  // namespace vesmira
