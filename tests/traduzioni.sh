#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation is complete: collected afresh from the sources (on a
# copy, with the options of the build), it has no text left to translate and
# none the sources no longer use.
#   traduzioni.sh LUPDATE FILE.ts [lupdate options...] -- SOURCES...
set -uo pipefail
lupdate=$1 ts=$2
shift 2
opzioni=()
while [ "$1" != -- ]; do opzioni+=("$1"); shift; done
shift
copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cp "$ts" "$copia/prova.ts"
"$lupdate" "$@" "${opzioni[@]}" -ts "$copia/prova.ts" >"$copia/uscita" 2>&1 || { cat "$copia/uscita"; exit 1; }
messaggi() { grep -c '<message>' "$1"; }
da_tradurre=$(grep -c 'type="unfinished"' "$copia/prova.ts")
if [ "$da_tradurre" != 0 ]; then
    echo "FAIL: $da_tradurre text(s) without translation; run the target update_translations and translate:"
    grep -B1 'type="unfinished"' "$copia/prova.ts" | grep '<source>'
    exit 1
fi
if [ "$(messaggi "$ts")" != "$(messaggi "$copia/prova.ts")" ]; then
    echo "FAIL: $(basename "$ts") holds texts the sources no longer use; run the target update_translations"
    diff <(grep '<source>' "$ts") <(grep '<source>' "$copia/prova.ts")
    exit 1
fi
echo "ok: $(messaggi "$ts") texts, all translated"
