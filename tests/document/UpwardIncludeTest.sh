#!/usr/bin/env bash
# The template's library (model, files, drawing, strings, commands, document) compiles with its own
# include path only, and that path reaches nothing above it: a file of the library that includes
# the editor, the canvas, the dialogs or the program does not compile.
# Arguments: the C++ compiler, then the library's include directories.
set -euo pipefail
compiler=$1
shift
flags=(-std=c++20 -fsyntax-only -fPIC)
for folder in "$@"; do
    flags+=(-I "$folder")
done
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT

printf '#include "document/TemplateDocument.h"\n#include "render/CanvasRenderer.h"\n' >"$probe/inside.cpp"
if ! "$compiler" "${flags[@]}" "$probe/inside.cpp"; then
    echo "FAIL: the library's own headers do not compile with its include path"
    exit 1
fi
for upward in editor/CEditorContext.h canvas/ObjectOperations.h dialogs/CPopUpDlg.h \
    app/CPaneloraEditorApp.h; do
    printf '#include "model/CObjectLayer.h"\n#include "%s"\n' "$upward" >"$probe/upward.cpp"
    if "$compiler" "${flags[@]}" "$probe/upward.cpp" 2>"$probe/error.txt"; then
        echo "FAIL: $upward compiles inside the template's library"
        exit 1
    fi
    if ! grep -q "$upward: No such file" "$probe/error.txt"; then
        echo "FAIL: $upward failed for another reason:"
        cat "$probe/error.txt"
        exit 1
    fi
done
echo "ok: the template's library reaches nothing above it"
