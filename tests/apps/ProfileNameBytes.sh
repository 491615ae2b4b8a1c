#!/bin/sh
# A profile whose file name is not valid UTF-8 is opened by its bytes:
# decoding the name into text would lose them and find no such file.
#   ProfileNameBytes.sh PROGRAM WORK_DIR
set -eu
program="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
# "p", a lone 0xff byte and a cut two-byte sequence (0xc3), then ".json".
name="$work/$(printf 'p\377\303.json')"
printf '{"tradeTypeRights": []}' >"$name"
answer="$(printf 'dal\t1\n' | LC_ALL=C.UTF-8 "$program" query --profile "$name")"
# The sample user may see dal; the profile's user, with no rights, may not.
expected="$(printf '\345\275\223\346\227\245\346\210\220\344\272\244\t1\t0\t0')"
if [ "$answer" != "$expected" ]; then
    echo "answer from the profile named in bytes: '$answer', expected '$expected'" >&2
    exit 1
fi
answer="$(printf 'dal\t1\n' | LC_ALL=C.UTF-8 "$program" query "--profile=$name")"
[ "$answer" = "$expected" ] || { echo "--profile=: '$answer'" >&2; exit 1; }
