// Writes assets/sounds/ClickSound.wav and CloseSound.wav: short interface clicks, generated the
// same way every time (fixed noise seed, no clock), so the committed files can be rebuilt.
//
//   g++ -std=c++20 -O2 -o build/make-sounds tools/make-sounds.cpp && build/make-sounds assets/sounds
//
// Each click is a damped resonant ping plus a burst of band-passed noise: the ping gives it a
// pitch, the noise its crisp edge. Both die away exponentially within a few milliseconds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr int bytesPerFrame = channels * 2;

struct Click {
    double peakMs;     // when the click is loudest
    double level;      // 1 = full scale
    double pitchHz;    // the ping's resonance
    std::uint32_t seed;
};

// A small deterministic noise source (xorshift32), uniform in [-1, 1).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// One click, sample by sample, starting `attackMs` before its peak. Its loudest sample is 1.
std::vector<double> renderClick(const Click& click, double attackMs, int length) {
    std::vector<double> out(static_cast<std::size_t>(length), 0.0);
    Noise noise(click.seed);
    // Two-pole band-pass around the ping's pitch, for the noise burst.
    const double w = 2 * std::numbers::pi * click.pitchHz * 1.6 / sampleRate;
    const double r = 0.86;
    const double a1 = 2 * r * std::cos(w), a2 = -r * r;
    double y1 = 0, y2 = 0;
    const double attack = attackMs / 1000.0;
    for (int i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / sampleRate;  // from the click's onset
        // A quick raised-cosine rise, then an exponential fall with a 1.3 ms time constant.
        const double envelope = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack)
                                           : std::exp(-(t - attack) / 0.0013);
        const double ping = std::sin(2 * std::numbers::pi * click.pitchHz * t) +
                            0.45 * std::sin(2 * std::numbers::pi * click.pitchHz * 2.37 * t);
        const double band = noise.next() * (1 - r) * 4 + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = band;
        out[static_cast<std::size_t>(i)] = envelope * (0.7 * ping + 0.8 * band);
    }
    const double loudest = std::ranges::max(out, {}, [](double v) { return std::abs(v); });
    for (double& v : out) v /= std::abs(loudest);
    return out;
}

std::vector<double> renderSound(int dataBytes, const std::vector<Click>& clicks) {
    const int frames = dataBytes / bytesPerFrame;
    std::vector<double> mix(static_cast<std::size_t>(frames), 0.0);
    constexpr double attackMs = 0.7;
    for (const Click& click : clicks) {
        const int onset = static_cast<int>(std::lround((click.peakMs - attackMs) * sampleRate / 1000));
        const auto shape = renderClick(click, attackMs, frames - onset);
        for (std::size_t i = 0; i < shape.size(); ++i) mix[onset + i] += click.level * shape[i];
    }
    return mix;
}

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// RIFF/WAVE with only a 16-byte format chunk and the data chunk: the samples begin at byte 44.
bool writeWav(const std::string& path, const std::vector<double>& mono) {
    const auto dataBytes = static_cast<std::uint32_t>(mono.size() * bytesPerFrame);
    std::string file;
    file += "RIFF";
    put32(file, 36 + dataBytes);
    file += "WAVEfmt ";
    put32(file, 16);
    put16(file, 1);  // PCM
    put16(file, channels);
    put32(file, sampleRate);
    put32(file, sampleRate * bytesPerFrame);
    put16(file, bytesPerFrame);
    put16(file, 16);
    file += "data";
    put32(file, dataBytes);
    for (double v : mono) {
        const auto sample = static_cast<std::int16_t>(std::clamp(std::lround(v * 32767), -32767L, 32767L));
        for (int c = 0; c < channels; ++c) put16(file, static_cast<std::uint16_t>(sample));
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // 13,824 bytes: 3,456 frames, 78.4 ms. One click, loudest 6 ms in.
    const auto click = renderSound(13824, {{6.0, 1.0, 2900, 0x9E3779B9u}});
    // 41,472 bytes: 10,368 frames, 235.1 ms. Three clicks, the middle one weaker.
    const auto close = renderSound(41472, {{50.0, 1.0, 2300, 0x85EBCA6Bu},
                                           {78.0, 0.55, 2600, 0xC2B2AE35u},
                                           {130.0, 1.0, 2000, 0x27D4EB2Fu}});
    if (!writeWav(dir + "/ClickSound.wav", click) || !writeWav(dir + "/CloseSound.wav", close)) {
        std::fprintf(stderr, "cannot write the sounds into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
