#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each of Form16's control names stands as a literal in two files at most:
# the layout table and the header that names each control by its role.
# Everything else (handlers, tests, benchmarks, tools) uses the role.
set -euo pipefail
cd "$(dirname "$0")/.."
nomi=$(grep -oE '"(Text|Label|Combo|Command|Picture|Shape)[0-9]+"' window/layout.cpp | sort -u)
[ -n "$nomi" ] || { echo "no control names found in window/layout.cpp"; exit 1; }
# The sources: from git in a checkout, else every file of those kinds.
sorgenti() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.py' '*.sh'
    else
        find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' \) -print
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
[ "$errori" = 0 ] && echo "every control name stands in the layout table and the roles header only"
exit "$errori"
