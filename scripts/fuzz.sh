#!/usr/bin/env bash
# fuzz.sh [--seconds S] [--iterations N] [--seed N] [TARGET...]: a fuzz campaign. Builds the
# harnesses in the AddressSanitizer and UndefinedBehaviorSanitizer build, then runs each named
# one (all by default: appcast, audio-file, cycle-bank, launch-message, property-list, url,
# weight-document) on its corpus for S seconds (600 by default) or N mutated inputs, whichever
# comes first, from the seed (the time by default). A faulting input is saved in
# build/sanitize/fuzz/; once mended, it belongs in the harness's corpus under a name that says
# what it holds. Each harness ends with one summary line, or its fault's report; the script fails
# if any harness faulted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=600
iterations=0
seed=$(date +%s)
targets=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --iterations) iterations=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        -*) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done

"$root/scripts/setup.sh"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build="$root/build/sanitize"
cmake -S "$root" -B "$build" -G Ninja -DZENTROPE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTROPE_SANITIZE=address,undefined -DZENTROPE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zentrope-fuzz

if [[ ${#targets[@]} -eq 0 ]]; then
    for corpus in "$build"/fuzz/*.corpus; do
        targets+=("$(basename "$corpus" .corpus)")
    done
fi
failed=()
for target in "${targets[@]}"; do
    if ! "$build/fuzz/zentrope-fuzz-$target" --seed "$seed" --iterations "$iterations" --seconds "$seconds" \
        --artifacts "$build/fuzz" "$(cat "$build/fuzz/$target.corpus")"; then
        failed+=("$target")
    fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "fuzz: faults in ${failed[*]} (seed $seed)" >&2
    exit 1
fi
