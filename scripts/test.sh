#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build, and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer in which any report fails. Last, a
# ThreadSanitizer build runs the tests labelled "threads".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

run_tests() {
    ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --timeout 600
}

echo "== optimised build"
"$root/scripts/build.sh" release -DCMAKE_BUILD_TYPE=Release
run_tests release

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
"$root/scripts/build.sh" sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTROPE_SANITIZE=address,undefined -DZENTROPE_BUILD_BENCHMARKS=OFF
run_tests sanitize

echo "== ThreadSanitizer build of the tests that touch threads"
cmake -S "$root" -B "$root/build/thread" -G Ninja -DZENTROPE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTROPE_SANITIZE=thread -DZENTROPE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/thread" --parallel "$(nproc)" --target zentrope-thread-tests
ctest --test-dir "$root/build/thread" -L threads --parallel "$(nproc)" --output-on-failure --timeout 600
