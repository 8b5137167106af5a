#!/usr/bin/env bash
# Runs a test program on an X display of its own under openbox, the way
# users meet our windows: a real X server and a stacking window manager
# between the program and its focus. Exit status 77 (skipped) only when no
# X server can be started here.
# Usage: run-under-openbox.sh program [arguments...]
set -u

for tool in openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing; scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: no X server (Xvfb) can be started here" >&2
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
openbox_pid=""
cleanup() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s "$work/display" ]]; then
  echo "SKIP: no X server could be started here:" >&2
  cat "$work/xvfb.log" >&2
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# openbox announces itself on the root window once it manages windows.
managed=""
for _ in $(seq 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    managed=1
    break
  fi
  kill -0 "$openbox_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ -z "$managed" ]]; then
  echo "FAIL: openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
