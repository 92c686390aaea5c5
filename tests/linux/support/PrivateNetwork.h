// A network of the test's own: the calling process (and what it starts from then on) gets a fresh
// loopback, so that each test can serve its pages on the build's fixed port beside other tests.
#pragma once

namespace vesmira::linuxtest {

// Moves the process into a new network namespace with its loopback up; false where it may not.
bool enterPrivateNetwork();
bool listensOn(int port);

}  // namespace vesmira::linuxtest
