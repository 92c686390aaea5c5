/*
 * Runs a PulseAudio daemon in a temporary directory that serves as both its home and its runtime
 * directory, and records the null sink's monitor into a raw file there. The constructor starts the
 * daemon, then keeps running pactl until it makes the null sink the default; the server counts as
 * ready only once that works. startRecording starts parec with its stdout sent to recording.raw,
 * and stopRecording ends it and reads the file back as samples.
 */
#include "tests/linux/support/AudioServer.h"

#include <cstring>
#include <filesystem>

namespace vesmira::linuxtest {

using namespace std::chrono_literals;

Environment AudioServer::environment() const {
    return {{"PATH", "/usr/bin:/bin"}, {"HOME", directory_.path()}, {"XDG_RUNTIME_DIR", directory_.path()}};
}

AudioServer::AudioServer() {
    std::filesystem::permissions(directory_.path(), std::filesystem::perms::owner_all);
    // -n skips the default startup script, so only the two modules loaded here exist; an exit idle
    // time of -1 keeps the daemon up with no client; anonymous auth lets clients connect without a
    // cookie.
    server_ = ChildProcess({"/usr/bin/pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                            "--load=module-null-sink sink_name=vsink norewinds=1",
                            "--load=module-native-protocol-unix auth-anonymous=1"},
                           environment(), {}, directory_.path() + "/server.log");
    // Each try gives pactl 5 s; tries repeat every 100 ms for up to 15 s, and ready_ stays false
    // if none exits with 0.
    ready_ = waitUntil(
        [&] {
            ChildProcess setDefault({"/usr/bin/pactl", "-s", address(), "set-default-sink", "vsink"}, environment());
            return setDefault.waitForExit(5s) == 0;
        },
        15s, 100ms);
}

AudioServer::~AudioServer() {
    recorder_.terminate();
    server_.terminate();
}

void AudioServer::startRecording() {
    // The third argument is the output file, so parec's raw stream of 16-bit stereo at 44,100 Hz
    // lands in recording.raw.
    recorder_ = ChildProcess({"/usr/bin/parec", "-s", address(), "-d", "vsink.monitor", "--raw", "--format=s16le",
                              "--channels=2", "--rate=44100", "--latency-msec=20"},
                             environment(), directory_.path() + "/recording.raw");
}

std::vector<std::int16_t> AudioServer::stopRecording() {
    // terminate waits for parec to exit first, so the file is complete when it is read.
    recorder_.terminate();
    const std::string bytes = readFile(directory_.path() + "/recording.raw");
    // Two bytes per sample: one second of recording is 176,400 bytes, 88,200 samples, 44,100
    // stereo frames.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

}  // namespace vesmira::linuxtest
