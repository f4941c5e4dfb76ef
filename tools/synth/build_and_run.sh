#!/bin/sh
# Builds the sound synthesis tool and writes every clip into assets/Resources/Sounds.
# Usage: tools/synth/build_and_run.sh [NAME...]   (from anywhere; no names: every clip)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build-synth"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
"$build/ragdrive_synth" "$root/assets/Resources/Sounds" "$@"
