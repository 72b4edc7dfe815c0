#!/usr/bin/env bash
# Remakes the two weight documents, their validation figures and the engine's test fixture.
# Both models train at once, three threads each, for 50 minutes; model A then continues alone for
# 25 minutes at a gentler rate. About 80 minutes in all on a busy eight-core machine.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
models="$here/../../ModelEngine/Models"
logs="${LOG_DIR:-$here/logs}"
minutes="${MINUTES:-50}"
continue_minutes="${CONTINUE_MINUTES:-25}"

missing=()
for package in python3-torch python3-numpy libopenblas0; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo apt-get install -y "${missing[@]}"
fi

mkdir -p "$logs"
cd "$here"
/usr/bin/python3 train.py --model A --output "$models/model7.json" --minutes "$minutes" > "$logs/model-a.log" 2>&1 &
a=$!
/usr/bin/python3 train.py --model B --output "$models/model2.json" --minutes "$minutes" > "$logs/model-b.log" 2>&1 &
b=$!
wait "$a"
# Model A's output is small beside its input, which the network must cancel almost exactly; it
# needs a second stage at a lower learning rate to get there.
/usr/bin/python3 train.py --model A --initial "$models/model7.json" --peak-rate 1e-3 --seed 8 \
    --output "$models/model7.json" --minutes "$continue_minutes" > "$logs/model-a-continued.log" 2>&1
wait "$b"
/usr/bin/python3 evaluate.py --models "$models"
