#include "qt/QtSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <cstddef>

namespace vesmira::qt {
namespace {

// The sounds are canonical WAV files: the 16-byte format chunk, then the samples from byte 44.
constexpr std::size_t samplesStart = 44;

unsigned littleEndian(SoundData wav, std::size_t at, std::size_t bytes) {
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value |= std::to_integer<unsigned>(wav[at + i]) << (8 * i);
    return value;
}

QAudioFormat formatOf(SoundData wav) {
    QAudioFormat format;
    format.setChannelCount(static_cast<int>(littleEndian(wav, 22, 2)));
    format.setSampleRate(static_cast<int>(littleEndian(wav, 24, 4)));
    const unsigned bits = littleEndian(wav, 34, 2);
    format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

}  // namespace

QtSound::QtSound() = default;

QtSound::~QtSound() = default;

void QtSound::play(SoundData wav) {
    if (wav.size() <= samplesStart) return;
    if (!devices_) devices_ = new QMediaDevices(this);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return;
    const QAudioFormat format = formatOf(wav);
    if (!format.isValid() || !output.isFormatSupported(format)) return;

    auto* samples = new QBuffer(this);
    samples->setData(reinterpret_cast<const char*>(wav.data() + samplesStart),
                     static_cast<qsizetype>(wav.size() - samplesStart));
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
