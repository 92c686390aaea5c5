// The installed run-time services.
#include "ui/RuntimeServices.h"

#include <cassert>

namespace vesmira {
namespace {
RuntimeServices* installed = nullptr;
}  // namespace

RuntimeServices& services() {
    assert(installed && "a platform installs its services before the program starts");
    return *installed;
}

// Installations nest like a stack: each one remembers the services it replaced and restores them
// on destruction, so they must end in reverse order.
ServicesInstallation::ServicesInstallation(RuntimeServices& services) : previous_(installed) { installed = &services; }

ServicesInstallation::~ServicesInstallation() { installed = previous_; }

}  // namespace vesmira
