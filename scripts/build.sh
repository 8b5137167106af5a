#!/usr/bin/env bash
# Configures and builds into build-<type> (Release or Debug).
set -euo pipefail
type=${1:-Release}
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-${type,,}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$dir"
