#!/usr/bin/env bash
# Installs the Debian packages that Vesmira needs, where any is missing.
# Usage: tools/setup.sh GROUP...   with GROUP one of
#   linux    the Linux launcher (Qt 6)
#   windows  the Windows executables (mingw-w64)
#   test     everything that every test uses, both platforms included
#   bench    what bench/run.sh measures with, the peer browser included
set -euo pipefail

declare -A groups=(
    [linux]="g++ cmake ninja-build pkg-config python3 qt6-base-dev qt6-base-private-dev qt6-webengine-dev qt6-multimedia-dev
             qt6-image-formats-plugins qt6-qpa-plugins libgl1-mesa-dri fonts-noto-cjk"
    [windows]="cmake ninja-build g++-mingw-w64-i686 g++-mingw-w64-x86-64"
    [test]="libgtest-dev libjpeg-dev python3 xvfb openbox libx11-dev libxtst-dev libxfixes-dev
            pulseaudio pulseaudio-utils wine64"
    [bench]="hyperfine chromium xvfb xdotool imagemagick libx11-dev libxtst-dev python3"
)

packages=()
for group in "${@:-test}"; do
    [[ -n "${groups[$group]+set}" ]] || { echo "unknown group: $group" >&2; exit 2; }
    # shellcheck disable=SC2206
    packages+=(${groups[$group]})
    [[ "$group" == "test" ]] && packages+=(${groups[linux]} ${groups[windows]})
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
