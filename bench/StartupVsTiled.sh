#!/usr/bin/env bash
# Start-up to the first shown main window: Panelora Editor against Tiled (Debian's `tiled`, a
# comparable Qt editor), side by side under one Xvfb, alternating the two, ten runs each, each run
# in a fresh home (Tiled with --new-instance, so that a Tiled killed before never answers for
# the next). Prints both medians and their ratio (the goal: at most 0.8).
# usage: bench/StartupVsTiled.sh [path to panelora-editor]   (default: the Release build)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
editor=${1:-$root/build/release/bin/panelora-editor}
runs=${RUNS:-10}

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi
for tool in xdotool tiled; do
    command -v "$tool" >/dev/null || { echo "startup: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done
[[ -x "$editor" ]] || { echo "startup: no editor at $editor (build it first)" >&2; exit 1; }

# Milliseconds from the start of the program until a window of it is mapped.
time_to_window() {
    local home
    home=$(mktemp -d)
    mkdir -m 700 "$home/runtime"
    local start end pid
    start=$(date +%s%N)
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" "$@" >"$home/log" 2>&1 &
    pid=$!
    # xdotool's own --sync waits half a second between looks: look every few milliseconds instead.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "startup: $1 ended without showing a window:" >&2
            cat "$home/log" >&2
            exit 1
        fi
        sleep 0.02
    done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

panelora=()
tiled=()
for ((i = 0; i < runs; ++i)); do
    panelora+=("$(time_to_window "$editor")")
    tiled+=("$(time_to_window tiled --new-instance)")
done
p=$(printf '%s\n' "${panelora[@]}" | median)
t=$(printf '%s\n' "${tiled[@]}" | median)
echo "panelora-editor: ${panelora[*]} ms (median $p)"
echo "tiled:           ${tiled[*]} ms (median $t)"
awk -v p="$p" -v t="$t" 'BEGIN { r = p / t; printf "ratio %.2f (goal <= 0.8, %s)\n", r, (r <= 0.8 ? "met" : "NOT met") }'
