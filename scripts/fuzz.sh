#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 600), starting from
# the seed corpus in fuzz/corpus/<target>. New inputs go to build/fuzz/corpus/<target>; a finding
# is written to build/fuzz/findings/ and makes the script fail. Every input of the seed corpus is
# replayed first, so a fixed finding kept there stays fixed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
build="$root/build/fuzz"

"$root/scripts/setup.sh"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPANELORA_BUILD_FUZZ=ON -DPANELORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target xml_reader_fuzzer template_round_trip_fuzzer

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
for target in xml_reader template_round_trip; do
    seeds="$root/fuzz/corpus/$target"
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    echo "fuzz: $target for $seconds s (seeds: $(find "$seeds" -type f | wc -l))"
    log="$build/$target.log"
    if ! "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -dict="$root/fuzz/panelora.dict" -artifact_prefix="$build/findings/$target-" \
        -print_final_stats=1 "$corpus" "$seeds" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz: $target failed; the input is in $build/findings/" >&2
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|INITED|DONE' "$log" || true
done
echo "fuzz: no findings."
