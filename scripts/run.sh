#!/usr/bin/env bash
# Installs what is missing, builds Panelora Editor in Release and starts it. Arguments go to the
# editor (a template file to open, for instance).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "run: no display to show the editor on (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
    exit 1
fi

"$root/scripts/setup.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

exec "$build/bin/panelora-editor" "$@"
