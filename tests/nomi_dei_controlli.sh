#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of Form16's control names stands as a literal in two files at most:
# the layout table and the header that names each control by its role.
# Everything else (handlers, tests, benchmarks, tools) uses the role, and
# nothing outside the layout table speaks the old desktop's event and drawing
# vocabulary.
set -euo pipefail
cd "$(dirname "$0")/.."
nomi=$(grep -oE '"(Text|Label|Combo|Command|Picture|Shape)[0-9]+"' window/layout.cpp | sort -u)
[ -n "$nomi" ] || { echo "no control names found in window/layout.cpp"; exit 1; }
# The sources: from git in a checkout, else every file of those kinds.
sorgenti() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.py' '*.sh'
    else
        find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' \) -print |
            sed 's|^\./||'
    fi
}
errori=0
for nome in $nomi; do
    file=$(sorgenti | xargs grep -lF -- "$nome" || true)
    quanti=$(printf '%s\n' "$file" | grep -c . || true)
    if [ "$quanti" -gt 2 ]; then
        echo "$nome stands in $quanti files:" $file
        errori=1
    fi
done
# Nor does the old desktop's vocabulary for events and drawing: handlers
# are named by what they do (Command1_Click, Form_Paint), the key filter
# returns its decision (KeyAscii), the canvas draws points, lines and
# circles (PSet, Cls, ForeColor).
vecchi='\b((Command|Text|Label|Combo|Picture)[0-9]+_[A-Z][A-Za-z]*|Form_[A-Z][A-Za-z]*|KeyAscii|PSet|Cls|ForeColor)\b'
trovati=$(sorgenti | grep -v -e '^window/layout\.cpp$' -e '^tests/nomi_dei_controlli\.sh$' | xargs grep -nE -- "$vecchi" || true)
if [ -n "$trovati" ]; then
    echo "the old desktop's names outside the layout table:"
    echo "$trovati"
    errori=1
fi
[ "$errori" = 0 ] && echo "every control name stands in the layout table and the roles header only"
exit "$errori"
