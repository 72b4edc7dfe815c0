#!/usr/bin/env bash
# The main job: installs what is missing and builds the whole system, with the application
# bundle laid out in build/release/Zentrope.app.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release -DCMAKE_BUILD_TYPE=Release
echo "Built everything into $root/build/release (bundle: Zentrope.app). The host program that renders audio through the plug-in is not there yet."
