// Plays a WAV file held in memory, once and without waiting: the samples of its data chunk go
// straight to the default audio output. Silent where there is no audio output.
#pragma once

#include "ui/RuntimeServices.h"

#include <QObject>

class QMediaDevices;

namespace vesmira::qt {

class QtSound final : public QObject {
public:
    QtSound();
    ~QtSound() override;
    void play(SoundData file);

private:
    QMediaDevices* devices_ = nullptr;  // made on the first sound
};

}  // namespace vesmira::qt
