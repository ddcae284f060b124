#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test dependencies this machine lacks.
# Safe to run again: when everything is there it installs nothing.
set -euo pipefail

packages=(
    g++ make cmake pkg-config python3    # compiler, build, benchmark report
    qt6-base-dev                         # Qt 6 Core, Gui and Widgets
    libgtest-dev libgmock-dev            # tests
    libbenchmark-dev libpugixml-dev      # benchmarks (pugixml is only a reference there)
    clang libclang-rt-14-dev             # libFuzzer targets
    fonts-wine fonts-noto-cjk fontconfig # Tahoma and the Korean and Japanese glyphs
    desktop-file-utils shared-mime-info  # checking the desktop entry and the template file type
    xdg-utils libfile-mimeinfo-perl file # ... as a desktop would query them
    appstream man-db                     # checking the software-centre listing and the man page
    qt6-image-formats-plugins            # WebP pictures of templates
    poppler-utils                        # reading the contact sheets back (pdftoppm, pdfinfo)
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    echo "setup: all build and test dependencies are installed."
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "setup: missing packages (${missing[*]}) and no sudo to install them as $(id -un)." >&2
        exit 1
    fi
    sudo=(sudo)
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
echo "setup: done."
