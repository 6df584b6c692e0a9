#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The last session's inputs across a real restart of the program.

Run inside a private D-Bus session (see sessione.sh): starts an X server of
its own with a window manager, the accessibility bus, and the program with a
configuration folder of its own. Types F1 and F2 with the keyboard (a comma
as the decimal point), closes the window as a person does (Alt+F4), starts
the program again and reads the boxes through AT-SPI: as typed. Then
`--nuovo` starts blank, the next plain start restores them again, and a
scenario file named on the command line is opened at start. Exit status 0
when all holds.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from processi import applicazione_del_processo, avvia_bus_accessibilita, avvia_xvfb, cerca, termina

programma = sys.argv[1]
cartella = tempfile.mkdtemp(prefix="sessione-")
os.environ["XDG_RUNTIME_DIR"] = cartella
processi = []
errori = []


def fine(codice):
    termina(processi)
    shutil.rmtree(cartella, ignore_errors=True)
    sys.exit(codice)


display = avvia_xvfb(processi, "1280x1024x24")
if not display:
    print("the X server did not start")
    fine(1)
os.environ["DISPLAY"] = display
processi.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
if not avvia_bus_accessibilita(processi):
    print("the accessibility bus never started")
    fine(1)
import pyatspi  # noqa: E402  (connects to the accessibility bus on import)

# The registry is started on the bus when first asked for: asked now, so that
# the program does not wait on its start (Qt's bridge calls it as the window
# is created, and a slow start there delays the window).
pyatspi.Registry.getDesktop(0).childCount

configurazione = os.path.join(cartella, "config")
ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANGUAGE="it",
                XDG_CONFIG_HOME=configurazione)


inizio = time.monotonic()


def passo(testo):
    print("[%5.1f s] %s" % (time.monotonic() - inizio, testo), flush=True)


def xdotool(*argomenti, attesa=30):
    """Every call bounded: a window that never shows must fail the test, not hang it."""
    try:
        return subprocess.run(["xdotool"] + list(argomenti), check=True, capture_output=True, text=True,
                              timeout=attesa).stdout
    except subprocess.TimeoutExpired:
        errori.append("xdotool %s did not return in %d s" % (" ".join(argomenti), attesa))
        print("FAIL:", errori[-1])
        fine(1)


def attiva(finestra):
    """The window active (Alt+F4 closes the active one) and with the keyboard
    focus: asked of the window manager, then set directly, which always takes."""
    xdotool("windowactivate", finestra)
    xdotool("windowfocus", "--sync", finestra, attesa=10)
    time.sleep(0.5)


def avvia(*argomenti):
    passo("start %s" % " ".join(argomenti))
    p = subprocess.Popen([programma] + list(argomenti), env=ambiente)
    processi.append(p)
    # Searched again until it shows: a search that meets the window of the
    # last run being destroyed fails with BadWindow.
    scadenza = time.monotonic() + 60
    while True:
        trovate = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(p.pid), "--name", "SONAR PASSIVO"],
                                 capture_output=True, text=True, timeout=10).stdout.split()
        if trovate:
            break
        if time.monotonic() > scadenza:
            tutte = subprocess.run(["xdotool", "search", "--name", "SONAR"], capture_output=True, text=True).stdout
            errori.append("the window of %s never showed (the program %s; windows named SONAR: %r)" %
                          (" ".join([programma] + list(argomenti)),
                           "is running" if p.poll() is None else "ended with status %s" % p.returncode, tutte))
            print("FAIL:", errori[-1])
            fine(1)
        time.sleep(0.2)
    attiva(trovate[0])
    return p, trovate[0]


def chiudi(p, finestra):
    """Closes the window as a person does: the window manager asks it to."""
    passo("close")
    attiva(finestra)
    xdotool("key", "alt+F4")
    try:
        p.wait(20)
    except subprocess.TimeoutExpired:
        errori.append("the program did not end when its window was closed")
        p.kill()
        p.wait()
    processi.remove(p)


def caselle(pid, nomi):
    """The texts of the boxes named `nomi`, read through AT-SPI."""
    app = applicazione_del_processo(pid)
    for _ in range(300):
        testi = {}
        for nome in nomi:
            casella = cerca(app, lambda n, nome=nome: n.getRole() == pyatspi.ROLE_TEXT and n.name == nome)
            if casella is not None:
                testo = casella.queryText()
                testi[nome] = testo.getText(0, testo.characterCount)
        if len(testi) == len(nomi):
            return testi
        time.sleep(0.1)
    return None


def atteso(cosa, letto, voluto):
    print(cosa, letto)
    if letto != voluto:
        errori.append("%s: %r, expected %r" % (cosa, letto, voluto))


# Typed as a person types: F1 has the focus at start.
p, finestra = avvia()
xdotool("type", "--delay", "30", "8000")
xdotool("key", "Tab")
xdotool("type", "--delay", "30", "15000,5")
chiudi(p, finestra)
sessione = os.path.join(configurazione, "io.github.sonarpassivo.SonarPassivo", "sessione.ini")
if not os.path.isfile(sessione):
    errori.append("no session written at %s" % sessione)

p, finestra = avvia()
atteso("after a restart the boxes read", caselle(p.pid, ["F1(Hz)", "F2(Hz)"]), {"F1(Hz)": "8000",
                                                                                "F2(Hz)": "15000.5"})
chiudi(p, finestra)

p, finestra = avvia("--nuovo")
atteso("with --nuovo the boxes read", caselle(p.pid, ["F1(Hz)", "F2(Hz)"]), {"F1(Hz)": "", "F2(Hz)": ""})
# Ended without a word (SIGKILL): SIGTERM would close the window as a person
# does, writing its blank form as the session.
p.kill()
p.wait(10)
processi.remove(p)

p, finestra = avvia()
atteso("the next plain start reads", caselle(p.pid, ["F1(Hz)"]), {"F1(Hz)": "8000"})
chiudi(p, finestra)

# A scenario named on the command line replaces what the session held.
scenario = os.path.join(cartella, "prova.sonar")
valori = {"F1": "100", "F2": "300", "SL": "140", "NL": "60", "DI": "10", "d": "9", "RC": "0.5",
          "propagazione": "Sferica", "velocita": "10 nodi", "D": "", "H": "", "stato_del_mare": "SS=0"}
with open(scenario, "w", encoding="utf-8") as f:
    json.dump(dict(programma="sonar-passivo", versione=1, **valori), f)
p, finestra = avvia(scenario)
atteso("a scenario opened at start reads", caselle(p.pid, ["F1(Hz)", "RC"]), {"F1(Hz)": "100", "RC": "0.5"})
chiudi(p, finestra)

for e in errori:
    print("FAIL:", e)
if not errori:
    print("1 passed, 0 failed")
fine(1 if errori else 0)
