#!/usr/bin/env bash
# Builds every benchmark and runs each in turn; figures go to standard output. When Xvfb is
# installed the benchmarks run in a real window on their own X server (with openbox, if installed,
# for the window frames), otherwise on Qt's offscreen platform; each says which.
# The build folder is build-bench, or $VOSMAREN_BENCH_BUILD when set.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VOSMAREN_BENCH_BUILD:-$root/build-bench}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# The whole project: every benchmark the bench folder declares, whatever its name.
cmake --build "$build" -j "$(nproc)" >/dev/null

tmp="$(mktemp -d "${TMPDIR:-/tmp}/vosmaren-bench.XXXXXX")"
xvfb_pid=''
wm_pid=''
stop() {
    local pid
    for pid in "$wm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$tmp"
}
trap stop EXIT

platform='offscreen'
export QT_QPA_PLATFORM=offscreen
if command -v Xvfb >/dev/null 2>&1; then
    # Room for two main windows side by side at device pixel ratio 2.
    Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$tmp/display" \
        >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$tmp/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$tmp/display" ]; then
        export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
        export QT_QPA_PLATFORM=xcb
        platform="xcb on Xvfb $DISPLAY"
        if command -v openbox >/dev/null 2>&1; then
            mkdir -p "$tmp/home"
            HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" \
                openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
            wm_pid=$!
            for _ in $(seq 1 100); do
                xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
                sleep 0.1
            done
            platform="$platform with openbox"
        fi
    else
        echo "Xvfb did not start ($(cat "$tmp/xvfb.log")); running offscreen" >&2
    fi
fi

failed=()
for bench in "$build"/bench/bench_*; do
    # Only the programs: the build's own folders (bench_chart_autogen ...) share the prefix.
    [ -f "$bench" ] && [ -x "$bench" ] || continue
    echo "== $(basename "$bench") (platform: $platform)"
    "$bench" || failed+=("$(basename "$bench")")
    echo
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "failed: ${failed[*]}" >&2
    exit 1
fi
