#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a person meets it, with no display at hand: --help and
# --version work, Qt's own options are accepted, an extra argument is refused
# with the usage text, a start without a display says so in one Italian
# line and exits with status 1 instead of aborting, and a start without
# Qt's translations works.
set -uo pipefail
programma=$1
errori=0
prove=0
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT

# Runs the program with no display; checks its exit status and that its
# standard error matches a pattern, in so many lines.
prova() {
    local nome=$1 atteso=$2 modello=$3 righe=$4
    shift 4
    prove=$((prove + 1))
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$uscita" >/dev/null
    local stato=$?
    local contate
    contate=$(wc -l <"$uscita")
    if [ "$stato" != "$atteso" ] || ! grep -qE "$modello" "$uscita" || { [ "$righe" != "-" ] && [ "$contate" != "$righe" ]; }; then
        echo "FAIL: $nome: status $stato (expected $atteso), $contate lines on stderr:"
        sed 's/^/  | /' "$uscita"
        errori=$((errori + 1))
    else
        echo "ok: $nome"
    fi
}

nodisplay="impossibile aprire uno schermo grafico.*--help e --version"
prova "no display at all" 1 "$nodisplay" 1 "$programma"
prova "a display that does not exist" 1 "$nodisplay" 1 DISPLAY=:987 "$programma"
prova "no display, with Qt's options" 1 "$nodisplay" 1 "$programma" -reverse -style fusion -qwindowgeometry 800x600
prova "an extra argument" 2 "argomento inatteso «uno».*" - "$programma" uno
prove=$((prove + 1))
grep -q -- "--version" "$uscita" || { echo "FAIL: the refusal does not show the usage text"; errori=$((errori + 1)); }
# Qt's words: Italian where Qt's translations are installed, else English.
prova "an unknown option" 2 "(Opzione sconosciuta|Unknown option) 'nessuna'" - "$programma" --nessuna

# Qt's options before --version are read, not refused.
prove=$((prove + 2))
if versione=$(env -u DISPLAY "$programma" -platform offscreen -style=fusion -reverse -display :5 --version) &&
    [[ $versione == "sonar-passivo "* ]]; then
    echo "ok: Qt's options are accepted"
else
    echo "FAIL: Qt's options with --version gave: $versione"
    errori=$((errori + 1))
fi
if env -u DISPLAY "$programma" --help | grep -q -- "--version"; then
    echo "ok: --help without a display"
else
    echo "FAIL: --help without a display"
    errori=$((errori + 1))
fi

# Qt's translations are recommended, not required: without them the window
# starts all the same (Qt's own texts are then in English). Qt reads where
# its translations are from a qt.conf beside the program.
prove=$((prove + 1))
senza=$(mktemp -d)
cp "$programma" "$senza/"
printf '[Paths]\nTranslations=%s/nessuna\n' "$senza" >"$senza/qt.conf"
# That qt.conf moves Qt's other paths too: the plugins are named again.
piattaforme=$(find /usr/lib -path '*/qt6/plugins/platforms/libqoffscreen.so' -print -quit)
env QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$(dirname "$(dirname "$piattaforme")")" \
    timeout 4 "$senza/$(basename "$programma")" >/dev/null 2>"$uscita"
stato=$?
rm -rf "$senza"
if [ "$stato" = 124 ]; then
    echo "ok: starts without Qt's translations"
else
    echo "FAIL: without Qt's translations the program ended with status $stato:"
    sed 's/^/  | /' "$uscita"
    errori=$((errori + 1))
fi

echo "$((prove - errori)) passed, $errori failed"
[ "$errori" = 0 ]
