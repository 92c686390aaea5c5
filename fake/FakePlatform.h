// The fake platform put together: toolkit, the shared lifecycle, and the recorder installed as
// the program's services for the platform's lifetime.
#pragma once

#include "fake/FakeToolkit.h"
#include "fake/RecordingServices.h"
#include "ui/Runtime.h"

namespace vesmira::fake {

class FakePlatform {
public:
    FakePlatform() : runtime(toolkit), recorder(runtime, toolkit), installation(recorder) {}

    FakeToolkit toolkit;
    Runtime runtime;
    RecordingServices recorder;

private:
    ServicesInstallation installation;
};

}  // namespace vesmira::fake
