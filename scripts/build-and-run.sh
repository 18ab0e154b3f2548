#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

vosmaren_need_packages "${vosmaren_build_packages[@]}"
vosmaren_build "$vosmaren_root/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Vosmaren is built ($vosmaren_root/build/src/app/vosmaren) but there is no display to show it on: set DISPLAY or run it in a desktop session." >&2
    exit 1
fi
exec "$vosmaren_root/build/src/app/vosmaren"
