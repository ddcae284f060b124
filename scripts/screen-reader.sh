#!/usr/bin/env bash
# What a screen reader hears of the editor. Starts it under Xvfb with a session bus and the
# desktop's accessibility bus (AT-SPI), in a fresh home, drives it with the keyboard (xdotool) and
# prints, from scripts/screen_reader.py, the accessibility tree of the start screen, the New
# Template popup, the canvas, the layer window, a property popup and a question, and every focus,
# selection, check and name change heard on the way.
# Needs Xvfb, xdotool, at-spi2-core and python3-pyatspi (openbox is used when it is there).
# usage: scripts/screen-reader.sh [path to panelora-editor]   (default: the Release build)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
editor=${1:-$root/build/release/bin/panelora-editor}

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
if [[ -z "${PANELORA_OWN_BUS:-}" ]]; then
    PANELORA_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
for tool in xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
        { echo "screen-reader: $tool is missing (apt-get install xdotool at-spi2-core)" >&2; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    { echo "screen-reader: pyatspi is missing (apt-get install python3-pyatspi)" >&2; exit 1; }
[[ -x "$editor" ]] || { echo "screen-reader: no editor at $editor (build it first)" >&2; exit 1; }

home=$(mktemp -d "${TMPDIR:-/tmp}/panelora-screen-reader.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$home/Documents"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "XDG_DOCUMENTS_DIR=\"$home/Documents\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"

if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
fi
# Qt offers its accessibility tree on the bus whether or not a screen reader has asked for it.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$editor" >"$home/editor.log" 2>&1 &
pids+=($!)
until xdotool search --onlyvisible --pid "${pids[-1]}" >/dev/null 2>&1; do
    kill -0 "${pids[-1]}" 2>/dev/null || { cat "$home/editor.log" >&2; exit 1; }
    sleep 0.1
done
sleep 2
/usr/bin/python3 "$root/scripts/screen_reader.py"
