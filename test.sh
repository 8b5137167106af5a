#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" Debug
export QT_QPA_PLATFORM=offscreen
cd "$root/build-debug"
ctest --output-on-failure -j2 "$@"
