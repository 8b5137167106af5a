#!/usr/bin/env bash
# Installs what is needed, builds the editor (Release) and starts it.
# Usage: ./run.sh [file]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" Release tsumikage

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'MSG'
No display found. Start the editor under a virtual display:
  xvfb-run -a ./run.sh [file]
or without any window system:
  QT_QPA_PLATFORM=offscreen ./run.sh [file]
MSG
  exit 1
fi
exec "$root/build-release/src/app/tsumikage" "$@"
