#!/usr/bin/env bash
# Builds everything in Debug with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test on Qt's offscreen platform, in a fresh home folder. Exits non-zero on any failure.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/test"
jobs=$(nproc)

"$root/scripts/setup.sh"

echo "test: configuring $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DPANELORA_SANITIZE=ON -DPANELORA_WERROR=ON -DPANELORA_BUILD_TESTS=ON
echo "test: building"
cmake --build "$build" -j "$jobs"

# Tests never see the real user's settings, documents or caches.
home=$(mktemp -d "${TMPDIR:-/tmp}/panelora-test-home.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config"
export XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache"
export XDG_CONFIG_DIRS="$home/.machine-config"
export XDG_RUNTIME_DIR="$home/.runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_DIRS" "$home/Documents"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "XDG_DOCUMENTS_DIR=\"$home/Documents\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "test: running the tests"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The fuzz targets replay their whole seed corpus, then fuzz briefly.
echo "test: fuzzing"
"$root/scripts/fuzz.sh" 20
echo "test: all tests passed."
