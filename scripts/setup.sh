#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Idempotent: when
# everything is present it only checks and says nothing.
set -euo pipefail

packages=(
    # build and test tools
    cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
    # the include layer check
    python3
    # the engine's dependencies
    libeigen3-dev nlohmann-json3-dev
    # the platform layer's libraries: audio files, XML, HTTPS, drawing, text, windows
    libsndfile1-dev libexpat1-dev libcurl4-openssl-dev libcairo2-dev libpango1.0-dev libsdl2-dev
    # the host's sample-rate conversion
    libsoxr-dev
    # fonts the bundles carry, the interface's system font, and fontconfig that loads them
    fontconfig fonts-dosis fonts-league-spartan fonts-dejavu-core fonts-quicksand
    # the desktop's URL handling: the application registers for its scheme, the plug-in opens it
    xdg-utils
    # windows on screen: the X libraries the display tests read windows and the cursor back with, a virtual X server
    # for the tests and for running without a display, real input, screenshots and the clipboard; a window manager
    # that the display tests run under a second time, and xprop that tells when it has taken the screen
    libx11-dev libxfixes-dev xvfb xauth xdotool imagemagick xclip openbox x11-utils
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
