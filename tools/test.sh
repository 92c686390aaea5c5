#!/usr/bin/env bash
# Sets up what is missing, builds every configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh test
jobs=$(nproc)

# The core on the fake platform and the resources, under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"

# The Windows executables: the 32-bit product and the x86-64 build that the tests run under Wine.
cmake --preset win32
cmake --build --preset win32
cmake --preset win64
cmake --build --preset win64
cmake --preset windows-tests
cmake --build --preset windows-tests
ctest --preset windows-tests

# The Linux launcher for real under Xvfb, its pages served from 127.0.0.1.
cmake --preset linux-test
cmake --build --preset linux-test
ctest --preset linux-test
