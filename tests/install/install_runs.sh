#!/bin/sh
# Installs the build to a fresh prefix, moves the prefix, and starts the game from there: it
# must find its data beside its executable, not in the source tree.
set -eu
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/prefix"
game="$work/prefix/bin/ragdrive"
for f in share/applications/ragdrive.desktop share/icons/hicolor/scalable/apps/ragdrive.svg \
         share/ragdrive/Scenes/build.json; do
    [ -f "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
"$game" --validate 2>"$work/validate.txt"
grep -q "under $work/prefix/share/ragdrive is sound" "$work/validate.txt" ||
    { cat "$work/validate.txt"; echo "the installed game does not read its own data"; exit 1; }
cd "$work"
"$game" --headless --scene LV0 --seconds 2 --report report.json >/dev/null 2>&1
grep -q '"exit": *"time"' report.json || { cat report.json; exit 1; }
echo "installed, moved and started from $work/prefix"
