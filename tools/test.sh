#!/usr/bin/env bash
# Sets up what is missing, builds every configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh test
# As many tests at a time as the machine has cores; those that time the program run alone.
jobs=$(nproc)

# The core on the fake platform and the resources, under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"

# The Linux launcher under Xvfb: its windows, pixels, pointer, sound and lifecycle, the endurance
# and random-input runs (labels endurance, random-input); then a build of its own against
# misbehaving pages (label hostile).
cmake --preset linux-test
cmake --build --preset linux-test
ctest --preset linux-test -j "$jobs"
cmake --preset linux-hostile
cmake --build --preset linux-hostile
ctest --preset linux-hostile -j "$jobs"

# The Windows executables: the 32-bit product and the x86-64 build that the tests run under Wine,
# its random-input run among them (label wine-random-input).
cmake --preset win32
cmake --build --preset win32
cmake --preset win64
cmake --build --preset win64
cmake --preset windows-tests
cmake --build --preset windows-tests
ctest --preset windows-tests -j "$jobs"
