#!/usr/bin/env bash
# Sets up what is missing, builds the Linux launcher and starts it.
# Usage: tools/launch.sh [-DSETTING=VALUE...]   the arguments go to the configure step
# Given none of the site settings (weatherSiteBase, musicSiteBase, appPlatformBase), the page windows
# show the sample site that this script serves on 127.0.0.1 while the launcher runs (preset
# linux-sample). Given any, it builds the linux preset with the arguments and serves nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh linux

for argument in "$@"; do
    if [[ "$argument" =~ ^(-D)?(weatherSiteBase|musicSiteBase|appPlatformBase)(:[A-Za-z]+)?= ]]; then
        cmake --preset linux -DVESMIRA_TESTS=OFF "$@"
        cmake --build --preset linux --target vesmira
        exec build/linux/qt/vesmira
    fi
done

cmake --preset linux-sample "$@"
# The port is the one that the preset's site settings name.
port=$(sed -n 's|^weatherSiteBase:[A-Z]*=http://127\.0\.0\.1:\([0-9]*\)$|\1|p' build/linux-sample/CMakeCache.txt)
# The site starts before the build so that a taken port is told at once. It says "ready" once it
# listens; where it cannot, it has said why in one line and ended.
exec {site_output}< <(exec python3 tools/sample_site.py "$port")
site_pid=$!
trap 'kill "$site_pid" 2>/dev/null || true' EXIT
read -r -u "$site_output" _ || exit 1
exec {site_output}<&-

cmake --build --preset linux-sample --target vesmira
build/linux-sample/qt/vesmira
