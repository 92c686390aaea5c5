#include "qt/QtSound.h"

#include "ui/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <optional>

namespace vesmira::qt {
namespace {

// An invalid format (no sample format) where Qt cannot play the samples as they are stored.
QAudioFormat formatOf(const WavSound& wav) {
    QAudioFormat format;
    if (wav.formatTag != wavPcm || (wav.bitsPerSample != 8 && wav.bitsPerSample != 16)) return format;
    format.setChannelCount(wav.channels);
    format.setSampleRate(static_cast<int>(wav.sampleRate));
    format.setSampleFormat(wav.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

}  // namespace

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

void QtSound::play(SoundData file) {
    const std::optional<WavSound> wav = readWav(file);
    if (!wav || wav->samples.empty()) return;
    if (!devices_) devices_ = new QMediaDevices(this);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;
    const QAudioFormat format = formatOf(*wav);
    if (!format.isValid() || !output.isFormatSupported(format)) return;

    auto* samples = new QBuffer(this);
    samples->setData(reinterpret_cast<const char*>(wav->samples.data()), static_cast<qsizetype>(wav->samples.size()));
    samples->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(output, format, samples);
    // Each sound plays to its end beside any other. The sink runs dry once the last samples are
    // handed to the audio server, which still has to play them: it goes a while later.
    const int lengthMs = static_cast<int>(format.durationForBytes(samples->size()) / 1000);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [samples, sink, lengthMs](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            sink->disconnect();
            QTimer::singleShot(lengthMs + 500, samples, &QObject::deleteLater);
        }
    });
    sink->start(samples);
    if (sink->error() != QAudio::NoError) samples->deleteLater();
}

}  // namespace vesmira::qt
