#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the installed
# program starts from there and finds its shared files.
# Usage: check-install.sh <build-dir>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tsumikage share/applications/tsumikage.desktop \
            share/mime/packages/tsumikage-vud.xml \
            share/icons/hicolor/scalable/apps/tsumikage.svg; do
  [[ -e "$prefix/$file" ]] || { echo "missing after install: $file" >&2; exit 1; }
done
[[ -d "$prefix/share/tsumikage" ]] || { echo "missing install folder share/tsumikage" >&2; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/tsumikage.desktop"
fi

version=$("$prefix/bin/tsumikage" --version)
[[ "$version" == "Tsumikage "* ]] || { echo "unexpected --version: $version" >&2; exit 1; }

# The installed program starts and keeps running (no display needed).
TSUMIKAGE_SETTINGS="$prefix/settings.json" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/tsumikage" >/dev/null 2>&1 &
pid=$!
sleep 2
kill -0 "$pid" 2>/dev/null || { echo "the installed program did not keep running" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "installed and started: $version"
