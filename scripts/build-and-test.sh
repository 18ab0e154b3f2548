#!/usr/bin/env bash
# Builds the program and its tests, then runs every test under CTest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

vosmaren_need_packages "${vosmaren_build_packages[@]}" xvfb xauth xdotool imagemagick openbox x11-utils

build="$vosmaren_root/build-test"
vosmaren_build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
