#!/usr/bin/env bash
# Remakes the two weight documents, their validation figures and the engine's test fixture.
# Both models train at once, three threads each; about an hour in all on an eight-core machine.
set -euo pipefail
usage="usage: train.sh
  remakes both weight documents in ModelEngine/Models, their validation figures and the engine's
  test fixture (about an hour); MINUTES sets the training budget (50), LOG_DIR where the logs go"
case "${1-}" in
    "") ;;
    -h | --help) echo "$usage"; exit 0 ;;
    -*) printf 'train.sh: no option %s\n%s\n' "$1" "$usage" >&2; exit 2 ;;
    *) printf 'train.sh: takes no arguments\n%s\n' "$usage" >&2; exit 2 ;;
esac
here="$(cd "$(dirname "$0")" && pwd)"
models="$here/../../ModelEngine/Models"
logs="${LOG_DIR:-$here/logs}"
minutes="${MINUTES:-50}"

missing=()
for package in python3-torch python3-numpy libopenblas0; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$logs"
cd "$here"
/usr/bin/python3 train.py --model A --output "$models/model7.json" --minutes "$minutes" > "$logs/model-a.log" 2>&1 &
a=$!
/usr/bin/python3 train.py --model B --output "$models/model2.json" --minutes "$minutes" > "$logs/model-b.log" 2>&1 &
b=$!
wait "$a"
wait "$b"
/usr/bin/python3 evaluate.py --models "$models"
