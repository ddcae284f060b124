#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop reads from it: the
# desktop entry, the template file type (by name and by content) and the icons; then builds the
# Debian package and checks what it holds and needs.
# usage: InstallTest.sh <build folder> <examples folder>
set -euo pipefail

build=$1
examples=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/panelora-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/panelora-editor"
test -x "$prefix/bin/panelora-tool"

desktop-file-validate "$prefix/share/applications/panelora-editor.desktop"

# The software-centre listing: valid, and naming the desktop entry and the file type it opens.
metainfo="$prefix/share/metainfo/com.brightwell.PaneloraEditor.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >/dev/null
for needed in '<launchable type="desktop-id">panelora-editor.desktop</launchable>' \
    '<mediatype>application/x-panelora-template</mediatype>' '<screenshot type="default">'; do
    if ! grep -qF "$needed" "$metainfo"; then
        echo "install: the metainfo file lacks $needed" >&2
        exit 1
    fi
done

# The man page: it formats without a warning and names every command, option and exit code.
manpage="$prefix/share/man/man1/panelora-tool.1"
warnings=$(MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "install: the man page does not format cleanly: $warnings" >&2
    exit 1
fi
page=$(MANWIDTH=200 man -l "$manpage" 2>/dev/null)
help=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/panelora-tool" --help)
commands=$(sed -n '/Commands:/,$p' <<<"$help" | grep -oE '^ +[a-z]+ [A-Z]' | awk '{print $1}')
options=$(grep -o -- '--[a-z]\+' <<<"$help" | sort -u)
for word in $commands $options "EXIT STATUS"; do
    if ! grep -qF -- "$word" <<<"$page"; then
        echo "install: the man page does not mention $word" >&2
        exit 1
    fi
done
for code in 0 1 2; do
    if ! grep -qE "^ +$code\b" <<<"$page"; then
        echo "install: the man page does not explain exit code $code" >&2
        exit 1
    fi
done
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/panelora-editor mimetypes/application-x-panelora-template; do
        file="$prefix/share/icons/hicolor/${size}x${size}/$icon.png"
        if ! file "$file" | grep -q "PNG image data, $size x $size"; then
            echo "install: $file is not a $size x $size PNG" >&2
            exit 1
        fi
    done
done

update-mime-database "$prefix/share/mime"
query() {
    XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$work/no-user-data" xdg-mime query filetype "$1"
}
expected=application/x-panelora-template
by_name=$(query "$examples/lobby.tmplt")
cp "$examples/lobby.tmplt" "$work/lobby-without-extension"
by_content=$(query "$work/lobby-without-extension")
if [[ "$by_name" != "$expected" || "$by_content" != "$expected" ]]; then
    echo "install: file type by name '$by_name', by content '$by_content', expected $expected" >&2
    exit 1
fi

# The package: built from the same install rules, with the runtime it needs.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
package=$(ls "$work"/package/panelora-editor_*.deb)
contents=$(dpkg-deb -c "$package")
for path in ./usr/bin/panelora-editor ./usr/bin/panelora-tool \
    ./usr/share/applications/panelora-editor.desktop \
    ./usr/share/mime/packages/panelora-template.xml \
    ./usr/share/metainfo/com.brightwell.PaneloraEditor.metainfo.xml \
    ./usr/share/man/man1/panelora-tool.1 \
    ./usr/share/icons/hicolor/256x256/apps/panelora-editor.png; do
    if ! grep -qF " $path" <<<"$contents"; then
        echo "install: the package lacks $path" >&2
        exit 1
    fi
done
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6network6 qt6-qpa-plugins; do
    if [[ "$depends" != *"$library"* ]]; then
        echo "install: the package does not depend on $library ($depends)" >&2
        exit 1
    fi
done
echo "install: entry, listing, man page, file type, icons and package are as desktops expect."
