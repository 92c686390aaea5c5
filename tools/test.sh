#!/usr/bin/env bash
# Sets up what is missing, builds every configuration and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh test

# The core on the fake platform, under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
