#!/usr/bin/env bash
# Configures and builds into build-<type> (Release or Debug); further
# arguments name the targets to build (default: everything).
set -euo pipefail
type=${1:-Release}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-${type,,}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
if [[ $# -gt 0 ]]; then
  cmake --build "$dir" --target "$@"
else
  cmake --build "$dir"
fi
