#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root or through sudo),
# then configures and builds Korvanda in ./build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build

packages=(
    g++ cmake ninja-build pkg-config       # toolchain
    qt6-base-dev libgl-dev                 # Qt 6 Widgets and Test
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-lato  # the faces the windows name
    xvfb xauth xdotool x11-utils util-linux  # the end-to-end test on a real X server
    dbus-daemon at-spi2-core python3-pyatspi  # the screen-reader test over AT-SPI
    dpkg-dev file lintian man-db           # building the Debian package and reading it back
    desktop-file-utils appstream           # validating its desktop entry and metainfo
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup.sh: cannot install what is missing (${missing[*]}) as this user: run it as root, or install sudo." >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel
