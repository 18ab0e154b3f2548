#!/usr/bin/env bash
# Builds the fuzz targets with clang into <build-dir> and runs each for <seconds> on a copy of its
# seed corpus, so the committed corpus never grows. Exits non-zero when a target finds a crash,
# a leak or a broken property; the input that did it is kept in <build-dir>/run/<target>/.
#   tests/fuzz/run.sh <build-dir> <seconds-per-target>
# The compiler is clang++-14 unless VOSMAREN_FUZZ_CXX names another clang.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds-per-target>" >&2
    exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$1"
build="$(cd "$1" && pwd)"
seconds="$2"
cxx="${VOSMAREN_FUZZ_CXX:-clang++-14}"

if ! command -v "$cxx" >/dev/null; then
    echo "fuzz: $cxx not found (Debian: apt-get install clang-14 libclang-rt-14-dev)" >&2
    exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    exit 1
}
cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1 || {
    cat "$build/build.log" >&2
    exit 1
}

# The longest input each target is given, in bytes.
declare -A max_len=([data_file]=4096 [parse_entry]=2048 [date_text]=256)
# A broken property aborts; the sanitizers print the whole stack. The freed memory that ASan holds
# back to catch a late use is kept small: at its default the quick targets grow to a gigabyte.
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
export ASAN_OPTIONS="quarantine_size_mb=64:${ASAN_OPTIONS:-}"
summary=()
failed=0
for target in data_file parse_entry date_text; do
    work="$build/run/$target"
    rm -rf "$work"
    mkdir -p "$work/corpus"
    cp "$here/corpus/$target/." "$work/corpus/" -R
    seeds=$(find "$work/corpus" -type f | wc -l)
    log="$work/fuzz.log"
    status=0
    (cd "$work" && "$build/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" corpus) \
        >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    inputs=$(find "$work/corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        summary+=("fuzz_$target: ok, ${runs:-?} runs in ${seconds} s, corpus $seeds -> $inputs inputs")
    else
        failed=1
        artifacts=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' \
            -o -name 'timeout-*' -o -name 'oom-*' \) | tr '\n' ' ')
        echo "---- fuzz_$target (exit $status), last lines of $log:" >&2
        tail -n 60 "$log" >&2
        summary+=("fuzz_$target: FAILED (exit $status), input kept: ${artifacts:-none}, log: $log")
    fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
