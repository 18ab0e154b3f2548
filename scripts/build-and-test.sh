#!/usr/bin/env bash
# Builds the program and its tests, then runs every test under CTest: once in the normal build
# (with the fuzz targets), once more built with AddressSanitizer and UndefinedBehaviorSanitizer,
# where a leak of our own code fails its test too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

vosmaren_need_packages "${vosmaren_build_packages[@]}" \
    xvfb xauth xdotool imagemagick openbox x11-utils faketime clang-14 libclang-rt-14-dev

jobs="$(nproc)"
build="$vosmaren_root/build-test"
echo "== Building into $build"
vosmaren_build "$build" -DVOSMAREN_FUZZ=ON
echo "== Running the tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

sanitized="$vosmaren_root/build-test-sanitize"
echo "== Building into $sanitized with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$vosmaren_root" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVOSMAREN_SANITIZE=ON >/dev/null
cmake --build "$sanitized" -j "$jobs"
echo "== Running the tests under the sanitizers"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
    ctest --test-dir "$sanitized" --output-on-failure -j "$jobs"
