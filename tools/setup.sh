#!/usr/bin/env bash
# Installs the Debian packages that building and testing Vesmira need, where any is missing.
# Usage: tools/setup.sh [build|test]   (build: the launcher only; test: everything the tests use)
set -euo pipefail

build_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-webengine-dev qt6-multimedia-dev qt6-image-formats-plugins
    libgl1-mesa-dri fonts-noto-cjk
)
test_packages=(
    libgtest-dev libjpeg-dev
)

packages=("${build_packages[@]}")
if [[ "${1:-test}" == "test" ]]; then
    packages+=("${test_packages[@]}")
fi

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
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
