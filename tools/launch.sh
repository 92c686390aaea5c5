#!/usr/bin/env bash
# Sets up what is missing, builds the Linux launcher and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh linux
cmake --preset linux -DVESMIRA_TESTS=OFF
cmake --build --preset linux --target vesmira
exec build/linux/qt/vesmira
