#!/usr/bin/env bash
# Builds the core and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize and runs the core tests there. Expects ./test.sh to have
# installed the packages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-sanitize"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTSUMIKAGE_SANITIZE=ON >/dev/null
mapfile -t targets < <(ninja -C "$dir" -t targets all | grep -o '^test_[a-z_]*:' | tr -d ':' | sort -u)
cmake --build "$dir" --target "${targets[@]}"
cd "$dir"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  ctest --output-on-failure -j2 -L core
