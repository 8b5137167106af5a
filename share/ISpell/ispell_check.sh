#!/bin/sh
# ispell_check.sh DICTIONARY FILE: spell-checks FILE with ispell in the
# terminal window the editor opens for it. ispell keeps the file's previous
# content as FILE.bak, which tells the editor to reload it.
if [ $# -ne 2 ]; then
    echo "usage: $0 DICTIONARY FILE" >&2
    exit 2
fi
if ! command -v ispell >/dev/null 2>&1; then
    echo "ispell is not installed (Debian package ispell, with iamerican or ibritish)."
    printf 'Press Enter to close this window. '
    read -r _
    exit 1
fi
# A file name that begins with "-" must not be read as an option.
case $2 in
/*) file=$2 ;;
*) file=./$2 ;;
esac
exec ispell -d "$1" "$file"
