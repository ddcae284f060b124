#!/usr/bin/env bash
# Runs the whole editor under random input for EVENTS events from SEED (Debug build with
# AddressSanitizer and UndefinedBehaviorSanitizer, offscreen, a fresh home), and says what broke,
# with the seed and the event number to replay it.
# usage: scripts/soak.sh EVENTS SEED [WIDTHxHEIGHT]
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: scripts/soak.sh EVENTS SEED [WIDTHxHEIGHT]" >&2
    exit 2
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/test"

"$root/scripts/setup.sh" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DPANELORA_SANITIZE=ON \
    -DPANELORA_WERROR=ON -DPANELORA_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target soak_tests >/dev/null

runtime=$(mktemp -d "${TMPDIR:-/tmp}/panelora-soak-runtime.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
PANELORA_SOAK_EVENTS="$1" PANELORA_SOAK_SEED="$2" PANELORA_SOAK_SCREEN="${3:-1920x1080}" \
    "$build/tests/soak_tests" --gtest_filter=Soak.AskedFor
