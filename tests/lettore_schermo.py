#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the real program, end to end.

Run inside a private D-Bus session (see lettore_schermo.sh): starts an X
server of its own, the accessibility bus, then the program with Qt's AT-SPI
bridge on, types the worked example with the keyboard as a person
would, presses "Calcolo" and checks through AT-SPI that the range label reads
"17" and that its change was announced. Exit status 0 when all holds.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from processi import avvia_bus_accessibilita, avvia_xvfb, cerca, digita_esempio, termina

programma = sys.argv[1]

processi = []
display = avvia_xvfb(processi, "1280x1024x24")
if not display:
    print("the X server did not start")
    termina(processi)
    sys.exit(1)
os.environ["DISPLAY"] = display

if not avvia_bus_accessibilita(processi):
    print("the accessibility bus never started")
    termina(processi)
    sys.exit(1)

import pyatspi  # noqa: E402  (connects to the accessibility bus on import)
from gi.repository import GLib  # noqa: E402

# A configuration folder of its own: no session of the person running the
# suite is restored into the form, none is written over theirs.
configurazione = tempfile.mkdtemp(prefix="sonar-configurazione-")
ambiente = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                XDG_CONFIG_HOME=configurazione)
processi.append(subprocess.Popen([programma], env=ambiente))
errori = []


def fine(codice):
    # Every process this test started ends with it, the X server last.
    termina(processi)
    shutil.rmtree(configurazione, ignore_errors=True)
    sys.exit(codice)


def applicazione():
    # A generous deadline: under the sanitizers the program starts slowly.
    for _ in range(600):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            figlio = desktop.getChildAtIndex(i)
            if figlio is not None and figlio.name == "sonar-passivo":
                return figlio
        time.sleep(0.1)
    return None


radice = applicazione()
if radice is None:
    print("the program never appeared on the accessibility bus")
    fine(1)

r = None
for _ in range(50):
    r = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and (n.description or "").startswith("Distanza di scoperta R (Km)"))
    if r is not None:
        break
    time.sleep(0.1)
if r is None:
    print("no label described as the range R")
    fine(1)


def etichette(nodo):
    return [b.name for rel in nodo.getRelationSet() if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for b in (rel.getTarget(i) for i in range(rel.getNTargets()))]


# Each choice is read by its value and labelled by its field.
print("R is labelled by:", etichette(r))
if etichette(r) != ["Soluzione numerico iterativa  R (Km) ="]:
    errori.append("R is not labelled by its caption: %r" % etichette(r))

for valore, campo in [("Propagazione", "Propagazione"), ("SS=0", "Stato del mare"), ("10 nodi", "Velocita CT")]:
    scelta = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == valore)
    if scelta is None:
        errori.append("no choice reads %r" % valore)
        continue
    print("the choice %r is labelled by %r" % (valore, etichette(scelta)))
    if etichette(scelta) != [campo]:
        errori.append("the choice %r is not labelled %r" % (valore, campo))

# The pictures are images, named and described, as a screen reader presents
# a picture it reaches with Tab.
for nome, parte in [("Curve ROC", "Per scegliere d"), ("Sottomarino", "Disegno decorativo")]:
    immagine = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_IMAGE and n.name == nome)
    if immagine is None:
        errori.append("no image named %r" % nome)
    elif parte not in (immagine.description or ""):
        errori.append("the image %r is not described: %r" % (nome, immagine.description))
    else:
        print("the image %r is described" % nome)

annunci = []


def cambiamento(evento):
    try:
        # What a screen reader reads on this event: the label's name now.
        if (evento.source.description or "").startswith("Distanza di scoperta R (Km)"):
            annunci.append(evento.source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(cambiamento, "object:property-change:accessible-name")


def tasti(*argomenti):
    subprocess.run(["xdotool"] + list(argomenti), check=True)


def alla_finestra():
    """Gives the program's window the keyboard."""
    finestra = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "SONAR PASSIVO"],
                              check=True, capture_output=True, text=True).stdout.split()[0]
    tasti("windowfocus", "--sync", finestra)


def attendi_dialogo(nome):
    """The dialog called `nome` on the accessibility bus, once it is there (None after 10 s)."""
    for _ in range(100):
        dialogo = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name == nome)
        if dialogo is not None:
            return dialogo
        time.sleep(0.1)
    return None


def scrivi():
    try:
        alla_finestra()
        time.sleep(0.3)
        digita_esempio(tasti)
        # The announcement arrives on the main loop: wait for it, not for a while.
        fine_attesa = time.monotonic() + 30
        while "17" not in annunci and time.monotonic() < fine_attesa:
            time.sleep(0.05)
    except Exception as e:  # report, then stop the loop all the same
        errori.append("typing failed: %s" % e)
    GLib.idle_add(pyatspi.Registry.stop)


threading.Thread(target=scrivi, daemon=True).start()
GLib.timeout_add_seconds(60, pyatspi.Registry.stop)
pyatspi.Registry.start()

print("announced:", annunci)
print("R reads:", repr(r.name))
if r.name != "17":
    errori.append("R reads %r, not '17'" % r.name)
if "17" not in annunci:
    errori.append("no change of R to '17' was announced")
print("R is described as:", repr(r.description))
if "Figura di merito FOM = 107.73 dB" not in (r.description or ""):
    errori.append("R's description does not tell the FOM behind it")

# "d da Pd e Pfa…" from the keyboard: the dialog's fields are read by their
# labels, and OK writes d into its box.
tasti("key", "ctrl+shift+d")
dialogo = attendi_dialogo("d da Pd e Pfa")
if dialogo is None:
    errori.append("no dialog 'd da Pd e Pfa' on the accessibility bus")
else:
    campi = []
    for nome in ["Probabilità di rivelazione Pd (%):", "Probabilità di falso allarme Pfa (%):"]:
        campo = cerca(dialogo, lambda n, nome=nome: n.getRole() == pyatspi.ROLE_TEXT and n.name == nome)
        campi.append(campo)
        if campo is None:
            errori.append("the dialog has no field named %r" % nome)
    print("the dialog's fields:", [c.name for c in campi if c is not None])
    tasti("type", "--delay", "30", "90")
    tasti("key", "Tab")
    tasti("type", "--delay", "30", "1")
    time.sleep(0.3)
    esito = cerca(dialogo, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == "d = 13.02")
    if esito is None:
        errori.append("the dialog does not show d = 13.02 as Pd 90 and Pfa 1 are typed")
    tasti("key", "Return")
    casella_d = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "d")
    letto = None
    for _ in range(50):
        testo = casella_d.queryText() if casella_d is not None else None
        letto = testo.getText(0, testo.characterCount) if testo is not None else None
        if letto == "13.02":
            break
        time.sleep(0.1)
    print("after OK the box d reads", repr(letto))
    if letto != "13.02":
        errori.append("after OK the box d reads %r, not '13.02'" % letto)

# "Modello…" from the keyboard: the models are radio buttons, the arrows
# choose, the fields are read by their labels, and OK computes the solution
# shown again with the model, whose explanation names it.
# Once the last dialog has gone and the window has the keyboard again.
for _ in range(50):
    if cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_DIALOG
             and n.getState().contains(pyatspi.STATE_SHOWING)) is None:
        break
    time.sleep(0.1)
alla_finestra()
tasti("key", "ctrl+shift+m")
dialogo = attendi_dialogo("Modello di assorbimento e propagazione")
if dialogo is None:
    errori.append("no dialog 'Modello di assorbimento e propagazione' on the accessibility bus")
else:
    nomi = ["Temperatura T (°C):", "Salinità S (ppt):", "Profondità z (m):", "pH:",
            "Transizione r0 (km) della propagazione Pratica:"]
    for nome in nomi:
        if cerca(dialogo, lambda n, nome=nome: n.getRole() == pyatspi.ROLE_TEXT and n.name == nome) is None:
            errori.append("the model's dialog has no field named %r" % nome)
    def scelto():
        """The name of the model's radio button that is checked."""
        bottone = cerca(dialogo, lambda n: n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                        and n.getState().contains(pyatspi.STATE_CHECKED))
        return bottone.name if bottone is not None else None
    modelli = [n.name for n in [cerca(dialogo, lambda n, m=m: n.getRole() == pyatspi.ROLE_RADIO_BUTTON and n.name == m)
                                for m in ["Formula del programma", "Thorp (1967), in dB/km",
                                          "Francois–Garrison (1982)", "Ainslie–McColm (1998)"]] if n is not None]
    print("the models are radio buttons:", modelli, "the one checked:", repr(scelto()))
    if len(modelli) != 4 or scelto() != "Formula del programma":
        errori.append("the model's dialog has not the four models as radio buttons, the program's checked")
    # Two rows down: Francois–Garrison; the result line follows as it changes.
    tasti("key", "Down", "Down")
    esito = None
    for _ in range(50):
        esito = cerca(dialogo, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("α = "))
        if esito is not None and scelto() == "Francois–Garrison (1982)":
            break
        time.sleep(0.1)
    print("now checked:", repr(scelto()), "and the dialog says", repr(esito.name if esito is not None else None))
    if scelto() != "Francois–Garrison (1982)":
        errori.append("two rows down the checked model is not 'Francois–Garrison (1982)'")
    if esito is None:
        errori.append("the model's dialog shows no absorption")
    tasti("key", "Return")
    spiegato = ""
    for _ in range(50):
        spiegato = r.description or ""
        if "Modello di assorbimento: Francois–Garrison (1982)" in spiegato:
            break
        time.sleep(0.1)
    if "Modello di assorbimento: Francois–Garrison (1982); T 10 °C" not in spiegato:
        errori.append("after OK R's description does not name the model: %r" % spiegato)

for e in errori:
    print("FAIL:", e)
if not errori:
    print("1 passed, 0 failed")
fine(1 if errori else 0)
