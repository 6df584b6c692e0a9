#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a person meets it, with no display at hand: --help and
# --version work, Qt's own options are accepted, an extra argument is refused
# with the usage text, a start without a display says so in one line and
# exits with status 1 instead of aborting, and a start without Qt's
# translations works. All of it in Italian in the C locale and wherever the
# desktop's language is not English, in English where it is, and in the
# language --lingua names.
set -uo pipefail
programma=$1
errori=0
prove=0
uscita=$(mktemp)
trap 'rm -f "$uscita"' EXIT

# Runs the program with no display, in the C locale (its UTF-8 form: Qt 6.8
# adds four lines of warning in a locale that is not UTF-8, or not installed)
# unless the case sets the language; checks its exit status and that its
# standard error matches a pattern, in so many lines ("-": any number).
prova() {
    local nome=$1 atteso=$2 modello=$3 righe=$4
    shift 4
    prove=$((prove + 1))
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
        "$@" 2>"$uscita" >/dev/null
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

# The languages: English where the desktop speaks it or --lingua asks for it.
# (Locales that may not be installed here: any number of lines.)
nodisplay_en="cannot open a graphical display.*--help and --version"
prova "no display, the plain C locale" 1 "$nodisplay" - LANG=C "$programma"
prova "no display, an English desktop" 1 "$nodisplay_en" - LANG=en_US.UTF-8 "$programma"
prova "no display, LANGUAGE=en in the C locale" 1 "$nodisplay_en" 1 LANGUAGE=en "$programma"
prova "no display, a German desktop" 1 "$nodisplay" - LANG=de_DE.UTF-8 "$programma"
prova "no display, --lingua en on an Italian desktop" 1 "$nodisplay_en" - LANG=it_IT.UTF-8 "$programma" --lingua en
prova "no display, --lingua=it on an English desktop" 1 "$nodisplay" 1 LANGUAGE=en "$programma" --lingua=it
prova "an extra argument, in English" 2 "unexpected argument 'uno'" - LANGUAGE=en "$programma" uno
prova "a language the window does not speak" 2 "lingua sconosciuta «fr»: la finestra è in italiano \(it\) o in inglese \(en\)" 1 \
    "$programma" --lingua fr
prova "--lingua without its language" 2 "lingua" - "$programma" --lingua
# --help in the window's language, with Qt's own words in it (where Qt's
# translations are installed).
aiuto() { env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$@" --help 2>/dev/null; }
prove=$((prove + 3))
if aiuto "$programma" | grep -q "Calcolatore per sonar passivo" && aiuto "$programma" | grep -q -- "--lingua <it|en>"; then
    echo "ok: --help in Italian in the C locale, with --lingua"
else
    echo "FAIL: --help in the C locale:"; aiuto "$programma" | sed 's/^/  | /'; errori=$((errori + 1))
fi
if aiuto LANGUAGE=en "$programma" | grep -q "^Passive sonar calculator: solves the sonar equation"; then
    echo "ok: --help in English where the desktop speaks it"
else
    echo "FAIL: --help with LANGUAGE=en:"; aiuto LANGUAGE=en "$programma" | sed 's/^/  | /'; errori=$((errori + 1))
fi
if aiuto "$programma" --lingua en | grep -q "^Usage: " && { [ ! -e /usr/share/qt6/translations/qtbase_it.qm ] ||
    aiuto LANGUAGE=en "$programma" --lingua it | grep -q "^Utilizzo: "; }; then
    echo "ok: Qt's own words in --help follow --lingua"
else
    echo "FAIL: Qt's words in --help do not follow --lingua"; errori=$((errori + 1))
fi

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
