#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader, speaks to a keyboard user of the real program.

Run inside a private D-Bus session (see orca.sh): starts an X server and a
window manager of its own, the accessibility bus, speech-dispatcher on a null
audio device, Orca with a debug log of everything it speaks, then the program.
Types the worked example with Tab as a person would, passing the submarine and
the ROC chart, presses "Calcolo" and reads from Orca's log that the pictures
were named and described and that the range, 17, was spoken after the key;
then chooses Francois–Garrison in "Modello…" and hears the range again, 19.
Exit status 0 when all holds, 77 (skipped) when Orca is not installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from processi import avvia_bus_accessibilita, avvia_xvfb, termina

programma = sys.argv[1]
if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
    print("Orca or speech-dispatcher is not installed: skipped")
    sys.exit(77)

casa = tempfile.mkdtemp(prefix="orca-")
processi = []


def fine(codice):
    termina(processi)
    subprocess.run(["pkill", "-f", "speech-dispatcher.*" + casa], check=False)
    shutil.rmtree(casa, ignore_errors=True)
    sys.exit(codice)


# A home of its own: no sound card here, so speech-dispatcher speaks into
# ALSA's null device (without one it blocks, and Orca with it).
os.environ["HOME"] = casa
os.environ["XDG_RUNTIME_DIR"] = casa
os.environ["XDG_CONFIG_HOME"] = os.path.join(casa, ".config")
with open(os.path.join(casa, ".asoundrc"), "w") as f:
    f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
speechd = os.path.join(casa, ".config", "speech-dispatcher")
os.makedirs(speechd)
with open("/etc/speech-dispatcher/speechd.conf") as origine, open(os.path.join(speechd, "speechd.conf"), "w") as f:
    for riga in origine:
        if riga.lstrip().startswith(("AudioOutputMethod", "#AudioOutputMethod", "# AudioOutputMethod")):
            continue
        f.write(riga)
    f.write('AudioOutputMethod "alsa"\n')

display = avvia_xvfb(processi, "1600x900x24")
if not display:
    print("the X server did not start")
    fine(1)
os.environ["DISPLAY"] = display
processi.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

if not avvia_bus_accessibilita(processi):
    print("the accessibility bus never started")
    fine(1)
# A screen reader is on: applications expose their accessibility tree.
subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)

# Orca writes what it speaks into its debug log, one line at a time (its own
# file is block-buffered: opened here line-buffered instead).
registro = os.path.join(casa, "orca.log")
avvio_orca = ("import builtins, runpy, sys\n"
              "apri = builtins.open\n"
              "builtins.open = lambda f, m='r', *a, **k: apri(f, m, buffering=1) if f == %r else apri(f, m, *a, **k)\n"
              "sys.argv = ['orca', '--replace', '-u', %r, '--debug-file=' + %r]\n"
              "runpy.run_path('/usr/bin/orca', run_name='__main__')\n"
              % (registro, os.path.join(casa, "orca-prefs"), registro))
processi.append(subprocess.Popen([sys.executable, "-c", avvio_orca], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL))


def parlato():
    try:
        with open(registro, errors="replace") as f:
            return [r.split("SPEECH OUTPUT: ", 1)[1].strip() for r in f if "SPEECH OUTPUT: " in r]
    except FileNotFoundError:
        return []


def attendi(condizione, secondi):
    scadenza = time.monotonic() + secondi
    while time.monotonic() < scadenza:
        if condizione():
            return True
        time.sleep(0.1)
    return False


if not attendi(lambda: os.path.exists(registro) and "Orca" in open(registro, errors="replace").read()
               and len(parlato()) > 0, 60):
    print("Orca never spoke")
    fine(1)

ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                LANGUAGE="it")
processi.append(subprocess.Popen([programma], env=ambiente))


def tasti(*argomenti):
    subprocess.run(["xdotool"] + list(argomenti), check=True)


finestra = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "sonar-passivo"],
                          check=True, capture_output=True, text=True).stdout.split()[0]
time.sleep(2)
tasti("windowactivate", "--sync", finestra)
if not attendi(lambda: any("SONAR PASSIVO" in p for p in parlato()), 30):
    print("Orca never spoke the window:", parlato()[-5:])
    fine(1)


def segna():
    return len(parlato())


# Orca drops a focus change it is still behind on when the next one comes:
# each key waits until Orca has been silent for a while.
def quiete(secondi=0.8, al_piu=15):
    scadenza = time.monotonic() + al_piu
    ultimo, da = segna(), time.monotonic()
    while time.monotonic() < scadenza:
        time.sleep(0.1)
        ora = segna()
        if ora != ultimo:
            ultimo, da = ora, time.monotonic()
        elif time.monotonic() - da >= secondi:
            return


def dopo(inizio):
    return parlato()[inizio:]


# F1, F2, SL, NL, DI and d in tab order; the propagation choice's first item
# two stops on; RC nine stops after that, past the submarine and the ROC
# chart; back ten stops to "Calcolo" and press it.
tasti("type", "--delay", "40", "8000")
for testo in ["15000", "112", "48", "24.5", "2"]:
    tasti("key", "Tab")
    tasti("type", "--delay", "40", testo)
tasti("key", "Tab", "Tab", "Down")
quiete()
inizio = segna()
for _ in range(9):
    tasti("key", "Tab")
    quiete()
giro = dopo(inizio)
tasti("type", "--delay", "40", "1")
for _ in range(10):
    tasti("key", "--delay", "150", "shift+Tab")
quiete()
inizio = segna()
tasti("key", "space")
attendi(lambda: any("17" in p for p in dopo(inizio)), 15)
time.sleep(1)
calcolo = dopo(inizio)

# "Modello…" from the keyboard: the dialog and its choice are spoken, two
# rows down is Francois–Garrison, and Enter computes the solution again: 19.
quiete()
inizio = segna()
tasti("key", "ctrl+shift+m")
attendi(lambda: any("Modello di assorbimento e propagazione" in p for p in dopo(inizio)), 15)
quiete()
dialogo = dopo(inizio)
inizio = segna()
for _ in range(2):
    tasti("key", "Down")
    quiete()
scelta = dopo(inizio)
inizio = segna()
tasti("key", "Return")
attendi(lambda: any("19" in p for p in dopo(inizio)), 15)
time.sleep(1)
modello = dopo(inizio)

print("Orca, Tab from the propagation choice to RC:")
for p in giro:
    print("   ", p)
print("Orca, after space on Calcolo:")
for p in calcolo:
    print("   ", p)

for titolo, parole in [("Orca, Ctrl+Shift+M:", dialogo), ("Orca, Down twice:", scelta),
                       ("Orca, Enter:", modello)]:
    print(titolo)
    for p in parole:
        print("   ", p)

errori = []
testo_giro = " | ".join(giro)
for nome, parte in [("Sottomarino", "Disegno decorativo"), ("Curve ROC", "Per scegliere d")]:
    if nome not in testo_giro:
        errori.append("Orca did not name %r when Tab reached it" % nome)
    if parte not in testo_giro:
        errori.append("Orca did not speak the description of %r" % nome)
if not any("17" in p for p in calcolo):
    errori.append("Orca did not speak the range 17 after Calcolo")
testo_dialogo = " | ".join(dialogo)
for parte in ["Modello di assorbimento e propagazione", "Assorbimento"]:
    if parte not in testo_dialogo:
        errori.append("Orca did not speak %r as the model's dialog opened" % parte)
if not any("Francois–Garrison (1982)" in p for p in scelta):
    errori.append("Orca did not speak the model chosen, Francois–Garrison (1982)")
if not any("19" in p for p in modello):
    errori.append("Orca did not speak the range 19 computed again with the model")
for e in errori:
    print("FAIL:", e)
if not errori:
    print("1 passed, 0 failed")
fine(1 if errori else 0)
