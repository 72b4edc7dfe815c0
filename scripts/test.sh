#!/usr/bin/env bash
# Installs what is missing, checks that every include keeps to the layers, then builds and runs
# every test twice, under a virtual X server: an optimised build, and a build with
# AddressSanitizer and UndefinedBehaviorSanitizer in which any report fails. Each build runs the
# tests labelled "display" a second time with a window manager (openbox) on the server, as on a
# desktop. Last, a ThreadSanitizer build runs the tests labelled "threads".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

# Sanitizer runtime options: every report stops the test that caused it.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The leak checker's table of used suppressions would end up in the standard error that the
# host's tests compare, when the suppressions come in with a plug-in loaded after start-up.
export LSAN_OPTIONS=print_suppressions=0
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/thread-sanitizer.supp"

# The tests run on a virtual X server of their own, so the display tests always have one and never
# show windows on a desktop; each run gets a free display number. The server keeps running when
# its last client leaves (-noreset), so a test that connects in that moment still finds it, and a
# display test that finds no display fails instead of skipping.
export ZENTROPE_REQUIRE_DISPLAY=1
run_tests() {
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24 -noreset" \
        ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --timeout 600
    echo "== the display tests of the $1 build under a window manager"
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24 -noreset" "$root/scripts/with-openbox.sh" \
        ctest --test-dir "$root/build/$1" -L display --output-on-failure --timeout 600
}

echo "== include layers"
cmake -S "$root" -B "$root/build/release" -G Ninja -DZENTROPE_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
python3 "$root/scripts/check-include-layers.py" "$root" "$root/build/release"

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
