#!/usr/bin/env bash
# Sets up what is missing and builds the 32-bit Windows executable: build/win32/win32/Vesmira.exe.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh windows
cmake --preset win32
cmake --build --preset win32
echo "Built $(pwd)/build/win32/win32/Vesmira.exe"
