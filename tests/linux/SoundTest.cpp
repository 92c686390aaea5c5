// The sounds reach a real audio output: a PulseAudio server of the test's own whose null sink is
// recorded. Nothing sounds at start-up; a launch plays the click, a close the close sound.
#include "tests/linux/support/AudioServer.h"
#include "tests/linux/support/ProgramFixture.h"

#include "ui/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vesmira::linuxtest {
namespace {

constexpr int framesPerMillisecond = 44100 / 1000;

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The loud moments of a recording: the start of each run of loud samples, in milliseconds, runs
// closer together than 15 ms taken as one.
std::vector<int> loudMoments(const std::vector<std::int16_t>& samples, int threshold) {
    std::vector<int> moments;
    int lastLoud = -1000;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        if (std::abs(static_cast<int>(samples[i])) < threshold) continue;
        const int at = static_cast<int>(i / 2) / framesPerMillisecond;
        if (at - lastLoud > 15) moments.push_back(at);
        lastLoud = at;
    }
    return moments;
}

std::vector<std::int16_t> samplesOf(SoundData wav) {
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    return samples;
}

class Sound : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        audio = std::make_unique<AudioServer>();
        ASSERT_TRUE(audio->ready()) << "the PulseAudio server did not start";
    }
    std::unique_ptr<AudioServer> audio;
};

TEST_F(Sound, LaunchAndCloseSoundsReachTheAudioOutputAndStartUpIsSilent) {
    audio->startRecording();
    startProgram(audio->address());
    std::this_thread::sleep_for(500ms);
    const auto startUp = audio->stopRecording();
    EXPECT_LT(peakOf(startUp), 200) << "something sounded at start-up";

    const int clickPeak = peakOf(samplesOf(clickSound()));
    audio->startRecording();
    std::this_thread::sleep_for(300ms);
    clickControl(WindowId::MainWindow, "图形按钮4");
    ASSERT_TRUE(waitShown(WindowId::WeatherWindow));
    std::this_thread::sleep_for(500ms);
    const auto launch = audio->stopRecording();
    EXPECT_GT(peakOf(launch), clickPeak / 2) << "the click did not reach the audio output";
    EXPECT_EQ(loudMoments(launch, clickPeak / 2).size(), loudMoments(samplesOf(clickSound()), clickPeak / 2).size())
        << "the click sounded a different number of times than it holds";

    const auto closeSamples = samplesOf(closeSound());
    const int closePeak = peakOf(closeSamples);
    audio->startRecording();
    std::this_thread::sleep_for(300ms);
    clickControl(WindowId::WeatherWindow, closeButtonOf(WindowId::WeatherWindow));
    ASSERT_TRUE(waitGone(WindowId::WeatherWindow));
    std::this_thread::sleep_for(500ms);
    const auto close = audio->stopRecording();
    const auto heard = loudMoments(close, closePeak / 2);
    const auto held = loudMoments(closeSamples, closePeak / 2);
    ASSERT_EQ(heard.size(), held.size()) << "the close sound was not heard whole";
    for (std::size_t i = 1; i < held.size(); ++i) {
        EXPECT_NEAR(heard[i] - heard[0], held[i] - held[0], 5) << "the close sound's clicks are not in their time";
    }
    EXPECT_TRUE(program->process().running());
}

// A close that the system asks for (Alt+F4, a taskbar's close) goes at once and in silence: no
// close sound reaches the output, and the window goes half a pause sooner than by its close button
// in the same run, however slow the machine makes both. For MainWindow it ends the program.
TEST_F(Sound, ACloseRequestFromTheSystemClosesTheWindowAtOnceWithoutTheCloseSound) {
    startProgram(audio->address());
    open(WindowId::WeatherWindow);
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    const auto clicked = Clock::now();
    clickControl(WindowId::WeatherWindow, closeButtonOf(WindowId::WeatherWindow));
    ASSERT_TRUE(waitGone(WindowId::WeatherWindow));
    const auto byCloseButton = Clock::now() - clicked;

    open(WindowId::WeatherWindow);
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    audio->startRecording();
    std::this_thread::sleep_for(300ms);
    const auto requested = Clock::now();
    x->requestClose(shown(WindowId::WeatherWindow)->id);
    ASSERT_TRUE(waitGone(WindowId::WeatherWindow));
    const auto byRequest = Clock::now() - requested;
    std::this_thread::sleep_for(500ms);
    EXPECT_LT(peakOf(audio->stopRecording()), 200) << "a close that the system asks for sounded";
    EXPECT_LT(byRequest, byCloseButton - 100ms)
        << "a close that the system asks for waits like its close button, which took "
        << std::chrono::duration_cast<std::chrono::milliseconds>(byCloseButton).count() << " ms";
    EXPECT_TRUE(program->process().running());

    x->requestClose(shown(WindowId::MainWindow)->id);
    EXPECT_EQ(program->process().waitForExit(10s), 0);
}

// The page's own sound plays while its window is open and ends with it; the page's requests for a
// new window and for a download come to nothing.
TEST_F(Sound, APageSoundEndsWithItsWindowAndAPageOpensNoWindowAndDownloadsNothing) {
    startProgram(audio->address());
    open(WindowId::WeatherWindow);
    ASSERT_TRUE(waitForPage(WindowId::WeatherWindow));
    const auto page = Scene(catalogEntry(WindowId::WeatherWindow)).pointOn("超文本浏览框1");
    ASSERT_TRUE(page);
    clickAt(WindowId::WeatherWindow, *page);
    std::this_thread::sleep_for(1500ms);
    audio->startRecording();
    std::this_thread::sleep_for(500ms);
    EXPECT_GT(peakOf(audio->stopRecording()), 4000) << "the page's tone did not play";
    EXPECT_EQ(x->topLevels().size(), 2U) << "the page opened a window";
    EXPECT_EQ(program->filesWritten(), std::vector<std::string>{}) << "the page downloaded a file";
    EXPECT_TRUE(waitForPage(WindowId::WeatherWindow, 1s)) << "the page left for another";

    clickControl(WindowId::WeatherWindow, closeButtonOf(WindowId::WeatherWindow));
    ASSERT_TRUE(waitGone(WindowId::WeatherWindow));
    std::this_thread::sleep_for(300ms);  // the close sound's last clicks
    audio->startRecording();
    std::this_thread::sleep_for(700ms);
    EXPECT_LT(peakOf(audio->stopRecording()), 200) << "the page's sound outlived its window";
}

}  // namespace
}  // namespace vesmira::linuxtest
