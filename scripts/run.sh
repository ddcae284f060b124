#!/usr/bin/env bash
# Builds Panelora Editor in Release and starts it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build/release"

"$root/scripts/setup.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"

editor="$build/bin/panelora-editor"
if [[ -x "$editor" ]]; then
    exec "$editor" "$@"
fi

echo "run: the editor window is not part of this build yet."
shopt -s nullglob
programs=("$build"/bin/*)
if [[ ${#programs[@]} -eq 0 ]]; then
    echo "run: built the core library; no programs yet."
else
    echo "run: built these programs:"
    printf '  %s\n' "${programs[@]}"
fi
