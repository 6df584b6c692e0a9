#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a person meets it, with no display at hand: --help and
# --version work, --calcola computes, Qt's own options are accepted, a second file is refused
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
prova "a second file" 2 "argomento inatteso «due».*" - "$programma" uno due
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
prova "a second file, in English" 2 "unexpected argument 'due'" - LANGUAGE=en "$programma" uno due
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

# --calcola: the cases of a CSV file (or of standard input) computed with no
# display, CSV on standard output, the status saying whether every case was
# computed.
calcola() {
    local nome=$1 atteso=$2 attese=$3
    shift 3
    prove=$((prove + 1))
    local ottenute
    ottenute=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL LANG=C.UTF-8 "$@" 2>"$uscita")
    local stato=$?
    if [ "$stato" != "$atteso" ] || [ "$ottenute" != "$(printf "$attese")" ]; then
        echo "FAIL: $nome: status $stato (expected $atteso); standard output:"
        printf '%s\n' "$ottenute" | sed 's/^/  | /'
        sed 's/^/  ! /' "$uscita"
        errori=$((errori + 1))
    else
        echo "ok: $nome"
    fi
}
casi=$(mktemp)
printf 'F1,F2,SL,NL,DI,d,RC,propagazione\n8000,15000,112,48,24.5,2,1,Sferica\n' >"$casi"
intestazione='F1,F2,SL,NL,DI,d,RC,propagazione,R,FOM,f,B,alfa,DT,r_trovato,TL_trovato,errore,motivo\r\n'
esempio='8000,15000,112,48,24.5,2,1,Sferica,17,107.72549020007129,10.954451150103322,7000,1.269614312012847,19.225490200071285,17.999999999999986,107.95850771829734,,\r'
calcola "--calcola FILE: the worked example" 0 "$intestazione$esempio" "$programma" --calcola "$casi"
calcola "--calcola -: standard input" 0 "$intestazione$esempio" sh -c "\"\$0\" --calcola - <\"\$1\"" "$programma" "$casi"
printf '15000,8000,1,1,1,1,1,Sferica\n' >>"$casi"
calcola "--calcola: a case outside the domain gives status 1" 1 \
    "$intestazione$esempio\n15000,8000,1,1,1,1,1,Sferica,,,,,,,,,\"F2 deve essere maggiore di F1: la larghezza di banda F2 - F1 non è positiva.\nCorreggere F1 o F2.\",\r" \
    "$programma" --calcola "$casi"
printf 'F1,F2\n1,2\n' >"$casi"
calcola "--calcola: a missing column gives status 2" 2 "" "$programma" --calcola "$casi"
grep -q "Manca la colonna «SL»" "$uscita" || { echo "FAIL: the missing column is not named"; errori=$((errori + 1)); }
calcola "--calcola: a file that cannot be read gives status 2" 2 "" "$programma" --calcola /nessuna/cartella/casi.csv
# What is named must be a regular file: refused at once, never waited on
# (a FIFO with no writer) nor read without end (a device).
speciali=$(mktemp -d)
mkfifo "$speciali/casi.csv"
calcola "--calcola: a FIFO is refused at once" 2 "" timeout 10 "$programma" --calcola "$speciali/casi.csv"
grep -q "non è un file ma un dispositivo o una pipe" "$uscita" || { echo "FAIL: the FIFO is not named as such"; errori=$((errori + 1)); }
calcola "--calcola: a device is refused at once" 2 "" timeout 10 "$programma" --calcola /dev/zero
calcola "--calcola: a folder is refused" 2 "" "$programma" --calcola "$speciali"
# A scenario larger than a scenario can be is refused as the window refuses it.
{ printf '{"programma": "sonar-passivo", "versione": 1, "x": "'; head -c 1100000 /dev/zero | tr '\0' a; printf '"}'; } \
    >"$speciali/grande.sonar"
calcola "--calcola: a .sonar over 1 MB is refused" 2 "" "$programma" --calcola "$speciali/grande.sonar"
grep -q "troppo grande" "$uscita" || { echo "FAIL: the size is not the reason given"; errori=$((errori + 1)); }

# The output's status: a write that fails is said, with status 3; a reader
# that goes (| head -1) ends the batch quietly, by SIGPIPE, as any Unix tool.
printf 'F1,F2,SL,NL,DI,d,RC,propagazione\n' >"$casi"
for i in $(seq 600); do printf '8000,15000,112,48,24.5,2,1,Sferica\n'; done >>"$casi"
scrittura() {
    local nome=$1 modello=$2
    shift 2
    prove=$((prove + 1))
    env -u DISPLAY LANG=C.UTF-8 "$@" 2>"$uscita"
    local stato=$?
    if [ "$stato" = 3 ] && grep -qE "$modello" "$uscita" && [ "$(wc -l <"$uscita")" = 1 ]; then
        echo "ok: $nome"
    else
        echo "FAIL: $nome: status $stato (expected 3), standard error:"
        sed 's/^/  | /' "$uscita"
        errori=$((errori + 1))
    fi
}
scrittura "--calcola onto /dev/full" "Impossibile scrivere i risultati sullo standard output: No space left on device" \
    sh -c '"$0" --calcola "$1" >/dev/full' "$programma" "$casi"
scrittura "--calcola with standard output closed" "standard output è chiuso" \
    sh -c '"$0" --calcola "$1" >&-' "$programma" "$casi"
# A full filesystem, where one can be mounted (as root).
if [ "$(id -u)" = 0 ] && piena=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs "$piena" 2>/dev/null; then
    scrittura "--calcola onto a full disk" "No space left on device" \
        sh -c '"$0" --calcola "$1" >"$2/uscita.csv"' "$programma" "$casi" "$piena"
    umount "$piena"
    rmdir "$piena"
fi
prove=$((prove + 1))
primo=$(env -u DISPLAY LANG=C.UTF-8 sh -c '"$0" --calcola "$1" 2>"$2"; echo "stato $?" >"$2.stato"' \
    "$programma" "$casi" "$uscita" | head -1)
if [ "$primo" = "$(printf "$intestazione" | tr -d '\r\n')"$'\r' ] && [ ! -s "$uscita" ] &&
    grep -qE "stato (0|141)" "$uscita.stato"; then
    echo "ok: --calcola | head -1 ends quietly ($(cat "$uscita.stato"))"
else
    echo "FAIL: --calcola | head -1: first line «$primo», $(cat "$uscita.stato"), standard error:"
    sed 's/^/  | /' "$uscita"
    errori=$((errori + 1))
fi
rm -f "$uscita.stato"

# Rows arriving slowly on a pipe: the header and the first row are written
# as they come, not at the end of the input. The rest is sent only once they
# are out (or after 30 s, when they never came).
prove=$((prove + 1))
arrivate=$(mktemp)
{ printf 'F1,F2,SL,NL,DI,d,RC,propagazione\n8000,15000,112,48,24.5,2,1,Sferica\n'
    for _ in $(seq 300); do [ "$(wc -l <"$arrivate")" -ge 2 ] && break; sleep 0.1; done
    wc -l <"$arrivate" >"$arrivate.presto"
    printf '8000,15000,112,48,24.5,2,1,Sfer.cil.\n'; } |
    env -u DISPLAY LANG=C.UTF-8 "$programma" --calcola - >"$arrivate" 2>"$uscita"
stato=$?
if [ "$(cat "$arrivate.presto")" = 2 ] && [ "$stato" = 0 ] && [ "$(wc -l <"$arrivate")" = 3 ]; then
    echo "ok: --calcola -: rows from a slow pipe are written as they come"
else
    echo "FAIL: --calcola - on a slow pipe: $(cat "$arrivate.presto") lines before the rest came, status $stato:"
    sed 's/^/  | /' "$arrivate" "$uscita"
    errori=$((errori + 1))
fi
rm -f "$arrivate" "$arrivate.presto"

# What stands on standard input is read as it comes, with bounds: /dev/zero
# is refused at once, a closed standard input is said as such.
calcola "--calcola - from /dev/zero is refused at once" 2 "" sh -c 'timeout 10 "$0" --calcola - </dev/zero' "$programma"
grep -q "non è testo" "$uscita" || { echo "FAIL: /dev/zero is not said to be no text"; errori=$((errori + 1)); }
calcola "--calcola - with standard input closed" 2 "" sh -c '"$0" --calcola - <&-' "$programma"
grep -q "standard input è chiuso" "$uscita" || { echo "FAIL: the closed standard input is not said"; errori=$((errori + 1)); }
# A name from the command line is echoed harmless: its control characters escaped.
calcola "--calcola: a name with an escape sequence" 2 "" "$programma" --calcola "$(printf '/nessuna/\033]0;x\007.csv')"
if grep -q "$(printf '\033')" "$uscita" || ! grep -qF '\x1b]0;x\x07' "$uscita"; then
    echo "FAIL: the escape sequence reached standard error as it was"; errori=$((errori + 1))
fi
# One table a run.
prova "--calcola with a scenario beside it" 2 "calcola prende un solo FILE" - "$programma" --calcola "$casi" altro.sonar
prova "--calcola twice" 2 "calcola prende un solo FILE" - "$programma" --calcola "$casi" --calcola "$casi"

# A malformed row is said on its line; the rows before it are kept.
printf 'F1,F2,SL,NL,DI,d,RC,propagazione\n8000,15000,112,48,24.5,2,1,Sferica\n8000,15000,1e-06,48,2' >"$casi"
calcola "--calcola: a short last row has its message, the rows before their results" 1 \
    "$intestazione$esempio\n8000,15000,1e-06,48,2,,,,,,,,,,,,Riga 3: 5 campi invece di 8.,\r" "$programma" --calcola "$casi"

# SIGTERM and SIGHUP (a logout, a kill) close the window as a person would:
# the session is written. A session kept with F1 8000 and a start with
# --nuovo (a blank form): after the signal the file holds the blank form.
for segnale in TERM HUP; do
    prove=$((prove + 1))
    configurazione="$speciali/config-$segnale"
    mkdir -p "$configurazione/io.github.sonarpassivo.SonarPassivo"
    sessione="$configurazione/io.github.sonarpassivo.SonarPassivo/sessione.ini"
    printf '[sessione]\nricorda=true\nscenario="{\\"D\\": \\"\\", \\"DI\\": \\"\\", \\"F1\\": \\"8000\\", \\"F2\\": \\"\\", \\"H\\": \\"\\", \\"NL\\": \\"\\", \\"RC\\": \\"\\", \\"SL\\": \\"\\", \\"d\\": \\"\\", \\"programma\\": \\"sonar-passivo\\", \\"propagazione\\": \\"Sferica\\", \\"stato_del_mare\\": \\"\\", \\"velocita\\": \\"\\", \\"versione\\": 1}"\n' \
        >"$sessione"
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$configurazione" LANG=C.UTF-8 \
        "$programma" --nuovo >/dev/null 2>"$uscita" &
    pid=$!
    # The handler is in place once the process catches the signal, and the
    # window is made just before: wait for both (SigCgt, then a moment).
    for _ in $(seq 100); do
        catturati=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
        [ -n "$catturati" ] && (( (16#$catturati >> 14) & 1 )) && break
        sleep 0.1
    done
    sleep 1
    kill -"$segnale" "$pid"
    stato=0
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        stato=timeout
    else
        wait "$pid" || stato=$?
    fi
    if [ "$stato" = 0 ] && grep -q 'F1\\": \\"\\"' "$sessione" && ! grep -q 8000 "$sessione"; then
        echo "ok: SIG$segnale closes the window and keeps the session"
    else
        echo "FAIL: SIG$segnale: status $stato; the session:"
        sed 's/^/  | /' "$sessione" "$uscita"
        errori=$((errori + 1))
    fi
done
rm -rf "$speciali"
rm -f "$casi"

echo "$((prove - errori)) passed, $errori failed"
[ "$errori" = 0 ]
