#!/usr/bin/env bash
# build.sh <name> [cmake options...]: configures and builds build/<name> with Ninja on every core.
set -euo pipefail
name=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build/$name" -G Ninja -DZENTROPE_WERROR=ON "$@" >/dev/null
cmake --build "$root/build/$name" --parallel "$(nproc)"
