// The two clicks: their WAV layout, and when they are loud and when they are quiet.
#include "tests/assets/AssetReaders.h"

#include "ui/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vesmira::assetcheck {
namespace {

constexpr int fullScale = 32767;
constexpr int nearSilence = fullScale / 100;  // below 1 % of full scale
constexpr double framesPerMs = 44.1;

struct SoundCase {
    const char* name;
    SoundData (*data)();
    std::uint32_t dataSize;
};
const SoundCase sounds[] = {{"ClickSound", clickSound, 13824}, {"CloseSound", closeSound, 41472}};

TEST(Sounds, AreStereo16BitPcmAt44100WithOnlyFormatAndDataChunks) {
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.name);
        const Bytes file = sound.data();
        const WavFile wav = readWav(file);
        ASSERT_EQ(wav.error, "");
        EXPECT_EQ(wav.formatChunkSize, 16u);
        EXPECT_EQ(wav.formatTag, 1u) << "PCM";
        EXPECT_EQ(wav.channels, 2u);
        EXPECT_EQ(wav.sampleRate, 44100u);
        EXPECT_EQ(wav.byteRate, 44100u * 4);
        EXPECT_EQ(wav.blockAlign, 4u);
        EXPECT_EQ(wav.bitsPerSample, 16u);
        EXPECT_EQ(wav.dataOffset, 44u);
        EXPECT_EQ(wav.dataSize, sound.dataSize);
        EXPECT_EQ(file.size(), 44u + sound.dataSize) << "nothing after the data chunk";
        EXPECT_EQ(wav.riffSize, file.size() - 8);
    }
}

TEST(Sounds, ReaderRejectsAnExtendedFormatChunkAndAShortData) {
    const Bytes original = clickSound();
    std::vector<std::byte> extended(original.begin(), original.end());
    extended[16] = std::byte{18};  // a format chunk of 18 bytes pushes "data" off byte 36
    EXPECT_NE(readWav(extended).error, "");
    std::vector<std::byte> cut(original.begin(), original.end() - 4);
    EXPECT_NE(readWav(cut).error, "");
}

// The loudest sample of either channel in each millisecond.
std::vector<int> envelopeByMs(const WavFile& wav) {
    std::vector<int> envelope;
    const std::size_t frames = wav.samples.size() / 2;
    for (int ms = 0;; ++ms) {
        const auto first = static_cast<std::size_t>(ms * framesPerMs);
        if (first >= frames) break;
        const auto last = std::min(frames, static_cast<std::size_t>((ms + 1) * framesPerMs));
        int loudest = 0;
        for (std::size_t f = first; f < last; ++f)
            loudest = std::max({loudest, std::abs(int{wav.samples[2 * f]}), std::abs(int{wav.samples[2 * f + 1]})});
        envelope.push_back(loudest);
    }
    return envelope;
}

struct Span {
    int fromMs, toMs;  // toMs excluded
};
int loudestIn(const std::vector<int>& envelope, Span span) {
    const int to = std::min<int>(span.toMs, static_cast<int>(envelope.size()));
    return *std::max_element(envelope.begin() + span.fromMs, envelope.begin() + to);
}
int whenLoudestIn(const std::vector<int>& envelope, Span span) {
    const int to = std::min<int>(span.toMs, static_cast<int>(envelope.size()));
    return static_cast<int>(std::max_element(envelope.begin() + span.fromMs, envelope.begin() + to) - envelope.begin());
}

struct ClickCase {
    const char* sound;
    Span around;     // where to look for the click
    int peakMs;      // the millisecond that holds its loudest sample, within one
    int lowest;      // its loudest sample lies in [lowest, highest]
    int highest;
};
const ClickCase clicks[] = {
    {"ClickSound", {0, 15}, 6, fullScale - 100, fullScale},
    {"CloseSound", {40, 65}, 50, fullScale - 100, fullScale},
    {"CloseSound", {70, 93}, 78, fullScale / 4, fullScale * 3 / 4},  // the weaker one
    {"CloseSound", {120, 145}, 130, fullScale - 100, fullScale},
};

const WavFile& wavOf(const std::string& name) {
    static const WavFile click = readWav(clickSound());
    static const WavFile close = readWav(closeSound());
    return name == "ClickSound" ? click : close;
}

TEST(Sounds, ClicksPeakWhenTheyShould) {
    for (const auto& click : clicks) {
        SCOPED_TRACE(std::string(click.sound) + " near " + std::to_string(click.peakMs) + " ms");
        const auto envelope = envelopeByMs(wavOf(click.sound));
        const int peak = loudestIn(envelope, click.around);
        EXPECT_GE(peak, click.lowest);
        EXPECT_LE(peak, click.highest);
        EXPECT_NEAR(whenLoudestIn(envelope, click.around), click.peakMs, 1);
    }
}

// Everywhere outside the clicks the sound is near silence: before each click, between them
// (each dies away within about 15 ms of its start) and to the end.
TEST(Sounds, AreNearSilenceOutsideTheirClicks) {
    const struct {
        const char* sound;
        Span quiet;
    } quiets[] = {
        {"ClickSound", {0, 4}},   {"ClickSound", {16, 79}}, {"CloseSound", {0, 48}},
        {"CloseSound", {63, 76}}, {"CloseSound", {92, 128}}, {"CloseSound", {145, 236}},
    };
    for (const auto& q : quiets) {
        SCOPED_TRACE(std::string(q.sound) + " " + std::to_string(q.quiet.fromMs) + "-" + std::to_string(q.quiet.toMs) + " ms");
        EXPECT_LT(loudestIn(envelopeByMs(wavOf(q.sound)), q.quiet), nearSilence);
    }
}

// A crisp click rises to its peak for a moment only and rings as it dies away; a clipped or
// square-wave burst would sit at full scale for many samples, a lone pulse would not ring.
TEST(Sounds, ClicksAreBriefPeaksNotClippedBlocks) {
    for (const auto& click : clicks) {
        SCOPED_TRACE(std::string(click.sound) + " near " + std::to_string(click.peakMs) + " ms");
        const WavFile& wav = wavOf(click.sound);
        int nearFullScale = 0, signChanges = 0, loud = 0;
        const auto first = static_cast<std::size_t>(click.around.fromMs * framesPerMs);
        const auto last = static_cast<std::size_t>(click.around.toMs * framesPerMs);
        for (std::size_t f = first; f < last; ++f) {
            const int s = wav.samples[2 * f];
            nearFullScale += std::abs(s) >= fullScale * 95 / 100;
            if (std::abs(s) > nearSilence) {
                ++loud;
                signChanges += f > first && (s < 0) != (wav.samples[2 * (f - 1)] < 0);
            }
        }
        EXPECT_LE(nearFullScale, 3);
        EXPECT_GE(loud, 20) << "a click, not a single spike";
        EXPECT_GE(signChanges, 12) << "it rings: the sign keeps changing while it is loud";
    }
}

}  // namespace
}  // namespace vesmira::assetcheck
