#!/usr/bin/env bash
# Rebuilds share/input_tex.mme: the hand-written starter list (environments
# and preamble commands with short descriptions) counted through the three
# sample documents with the editor's own Make TeX input file command, one
# document after the other. Needs build-debug/tools/make_input_list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sources="$root/tools/input-list-sources"
cp "$sources/seed.mme" "$root/share/input_tex.mme"
"$root/build-debug/tools/make_input_list" "$root/share/input_tex.mme" \
  "$sources/report.tex" "$sources/math.tex" "$sources/guide.tex" 2>/dev/null
