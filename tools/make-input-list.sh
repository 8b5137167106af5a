#!/usr/bin/env bash
# Rebuilds share/input_tex.mme: the hand-written starter list (environments,
# preamble and class-option lines, common commands with short Japanese
# descriptions) counted through the sample documents with the editor's own
# Make TeX input file command, one document after the other: a report, lecture
# notes and a guide (jarticle), a paper (jsarticle), a thesis (jsbook), a
# vertical novel (jlreq), slides (beamer) and exercises heavy in amsmath.
# Needs build-debug/tools/make_input_list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sources="$root/tools/input-list-sources"
cp "$sources/seed.mme" "$root/share/input_tex.mme"
"$root/build-debug/tools/make_input_list" "$root/share/input_tex.mme" \
  "$sources/report.tex" "$sources/math.tex" "$sources/guide.tex" \
  "$sources/paper-jsarticle.tex" "$sources/thesis-jsbook.tex" "$sources/novel-jlreq.tex" \
  "$sources/slides-beamer.tex" "$sources/formulas-amsmath.tex" 2>/dev/null
