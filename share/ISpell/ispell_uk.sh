#!/bin/sh
# Spell check with the British dictionary.
exec "${0%/*}/ispell_check.sh" british "$@"
