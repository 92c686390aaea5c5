// A PulseAudio server of the test's own whose only output is a null sink, and a recorder on that
// sink's monitor: what the program plays can be read back as samples. The sink does not rewind,
// so the start of a short sound is not lost to the monitor.
#pragma once

#include "tests/linux/support/Processes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vesmira::linuxtest {

class AudioServer {
public:
    AudioServer();
    ~AudioServer();
    bool ready() const { return ready_; }
    // The address that a client gives as PULSE_SERVER.
    std::string address() const { return "unix:" + directory_.path() + "/pulse/native"; }
    void startRecording();
    // The recorded samples, interleaved stereo, 16-bit, 44,100 frames per second.
    std::vector<std::int16_t> stopRecording();

private:
    Environment environment() const;

    TemporaryDirectory directory_;
    ChildProcess server_;
    ChildProcess recorder_;
    bool ready_ = false;
};

}  // namespace vesmira::linuxtest
