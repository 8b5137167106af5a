#!/bin/sh
# Spell check with the American dictionary.
exec "${0%/*}/ispell_check.sh" american "$@"
