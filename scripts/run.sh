#!/usr/bin/env bash
# The main job: installs what is missing, builds the whole system, with the application bundle
# laid out in build/release/Zentrope.app, then renders the demo phrase through the plug-in with
# the host program, into build/release/zentrope-demo.wav.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release -DCMAKE_BUILD_TYPE=Release
cd "$root/build/release"
./zentrope-host render
