#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window under weston, natively on Wayland and through XWayland.

Run inside a private D-Bus session (see wayland.sh). Starts an X server,
weston on it (its X11 backend: the headless backend has no pointer to move)
and the program with Qt's Wayland platform, then:

- moves the pointer across the chart and onto a box and finds each tooltip on
  the screen by its colour: the readout must open at the pointer every time
  (a popup that Wayland placed once would stay where it first opened while
  its text followed the pointer), and the box's tooltip at the box;
- opens the chart's menu with the right button and finds it by what changed
  on the screen: it must open at the pointer;
- types the worked example with the keyboard, presses "Calcolo" and reads R
  through AT-SPI: "17".

Then, when Xwayland is installed, the same program on weston's XWayland
(Qt's X11 platform): the chart's menu must open at the pointer there too (under
weston 10 Qt's idea of the window's position misses weston's frame by 32 px;
under weston 14 it is right).

Exit status 0 when all holds, 77 (skipped) without weston or Qt's Wayland
platform.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from processi import (applicazione_del_processo, avvia_bus_accessibilita, avvia_xvfb, cerca, digita_esempio,
                      termina)

programma = sys.argv[1]
if not shutil.which("weston") or not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
    print("weston or qt6-wayland is not installed: skipped")
    sys.exit(77)
con_xwayland = shutil.which("Xwayland") is not None

cartella = tempfile.mkdtemp(prefix="wayland-")
os.chmod(cartella, 0o700)
processi = []


def fine(codice):
    termina(processi)
    shutil.rmtree(cartella, ignore_errors=True)
    sys.exit(codice)


display = avvia_xvfb(processi, "1600x1000x24")
if not display:
    print("the X server did not start")
    fine(1)
x11 = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=cartella)

# The accessibility bus, for reading R as a screen reader would.
if not avvia_bus_accessibilita(processi, x11):
    print("the accessibility bus never started")
    fine(1)
import pyatspi  # noqa: E402  (connects to the accessibility bus on import)

diario_di_weston = os.path.join(cartella, "weston.log")
processi.append(subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1500",
                                  "--height=950", "--socket=wayland-prova", "--log=" + diario_di_weston] +
                                 (["--xwayland"] if con_xwayland else []),
                                 env=x11, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
scadenza = time.monotonic() + 30
while not os.path.exists(os.path.join(cartella, "wayland-prova")) and time.monotonic() < scadenza:
    time.sleep(0.1)
time.sleep(1)


def avvia(piattaforma, **altro):
    # A configuration folder of its own for each run: a blank form.
    configurazione = tempfile.mkdtemp(dir=cartella)
    ambiente = dict(os.environ, XDG_RUNTIME_DIR=cartella, WAYLAND_DISPLAY="wayland-prova", QT_QPA_PLATFORM=piattaforma,
                    LANGUAGE="it", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=configurazione, **altro)
    if "DISPLAY" not in altro:
        ambiente.pop("DISPLAY", None)
    programma_avviato = subprocess.Popen([programma], env=ambiente, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
    processi.append(programma_avviato)
    time.sleep(4)
    return programma_avviato


def xdotool(*argomenti):
    subprocess.run(["xdotool"] + list(argomenti), env=x11, check=True)


def schermo(nome):
    percorso = os.path.join(cartella, nome)
    subprocess.run(["import", "-window", "root", percorso], env=x11, check=True)
    return percorso


def riquadro(argomenti):
    """WxH+X+Y of what is left after `convert argomenti`, as (x, y), or None."""
    testo = subprocess.run(["convert"] + argomenti + ["-format", "%@", "info:"], capture_output=True, text=True,
                           check=True).stdout.strip()
    dimensioni, x, y = testo.split("+")[0], int(testo.split("+")[1]), int(testo.split("+")[2])
    return None if int(dimensioni.split("x")[0]) <= 1 else (x, y)


def suggerimento():
    """The tooltip's top-left corner on the screen, by its background colour."""
    return riquadro([schermo("schermo.png"), "-fill", "black", "+opaque", "#ffffdc"])


# weston's desktop shell draws its panel, with a clock, over the top 32 px;
# the maximized window's title bar follows, down to y = 64 at most (weston 14
# with Qt's own decorations).
ALTEZZA_DEL_PANNELLO_E_DEL_TITOLO = 70


def menu_al_puntatore(x, y, cosa):
    """Opens the chart's menu with the right button at (x, y) and finds the
    top-left corner of its texts: the black pixels that were not black before
    (the readout's text goes away, the blue grid is not black), blurred so
    that a lone pixel (the pointer's tip) drops out.

    The pointer arrives as a hand brings it, with a last step inside the
    window: weston 14's XWayland, given a click right after the pointer jumped
    onto a window, puts the X pointer as far again past the jump (from (5, 5)
    to (300, 260) it clicks at (595, 515)), in any X program."""
    xdotool("mousemove", str(x - 1), str(y))
    time.sleep(0.3)
    xdotool("mousemove", str(x), str(y))
    time.sleep(0.5)
    prima = schermo("prima.png")
    xdotool("click", "3")
    time.sleep(1.5)
    dopo = schermo("dopo.png")
    xdotool("key", "Escape")
    time.sleep(0.5)
    nero = ["-separate", "-evaluate-sequence", "max", "-threshold", "50%"]
    # weston's panel and the window's title bar count as black before: the
    # clock turns to the next minute in one run in thirty or so while the menu
    # opens, and the title turns from grey to black when the click activates a
    # window that was not active (one run in five on weston 14); either's new
    # black would join the menu's texts.
    pannello = ["-fill", "black", "-draw", "rectangle 0,0 100000,%d" % ALTEZZA_DEL_PANNELLO_E_DEL_TITOLO]
    testi = riquadro(["(", dopo] + nero + ["-negate", ")", "(", prima] + nero + pannello + [")"] +
                     ["-compose", "multiply", "-composite", "-blur", "0x2", "-threshold", "25%"])
    print(cosa, "menu for the pointer at", (x, y), "has its texts from", testi)
    # The texts start a few pixels right of and below the pointer (6 to 11 px
    # with Qt 6.4 and 6.8); a menu that missed weston 10's frame would start
    # 38 px right of it.
    if testi is None:
        errori.append("%s no menu for the right button on the chart" % cosa)
    elif not (0 <= testi[0] - x <= 20 and 0 <= testi[1] - y <= 20):
        errori.append("%s the menu for the pointer at %r has its texts from %r" % (cosa, (x, y), testi))


errori = []
nativo = avvia("wayland")
# The pointer reaches weston once it enters its window from outside.
xdotool("mousemove", "5", "5")
time.sleep(0.5)
for x, y in [(150, 250), (300, 260), (420, 270)]:
    xdotool("mousemove", str(x), str(y))
    time.sleep(0.3)
    xdotool("mousemove_relative", "1", "0")
    time.sleep(1)
    dove = suggerimento()
    print("pointer at", (x, y), "readout at", dove)
    if dove is None:
        errori.append("no readout with the pointer at %r" % ((x, y),))
    elif not (-5 <= dove[0] - x <= 40 and 0 <= dove[1] - y <= 40):
        errori.append("the readout for the pointer at %r opened at %r" % ((x, y), dove))
# Onto the box F1, whose tooltip says how a number is written.
xdotool("mousemove", "100", "462")
time.sleep(0.3)
xdotool("mousemove_relative", "1", "0")
time.sleep(2)
dove = suggerimento()
print("pointer on F1 at (101, 462), its tooltip at", dove)
if dove is None:
    errori.append("no tooltip on the box F1")
elif not (-5 <= dove[0] - 101 <= 40 and 0 <= dove[1] - 462 <= 40):
    errori.append("the box's tooltip opened at %r, not at the pointer" % (dove,))

menu_al_puntatore(300, 260, "Wayland:")


# The worked example from the keyboard, as in the X11 test: F1 has the focus
# once clicked.
xdotool("mousemove", "100", "462")
xdotool("click", "1")
time.sleep(0.5)
digita_esempio(xdotool)
time.sleep(1)
radice = applicazione_del_processo(nativo.pid)
r = cerca(radice, lambda n: n.getRole() == pyatspi.ROLE_LABEL and
          (n.description or "").startswith("Distanza di scoperta R (Km)")) if radice else None
letto = r.name if r is not None else None
print("Wayland: after Calcolo R reads", repr(letto))
if letto != "17":
    errori.append("Wayland: after Calcolo R reads %r, not '17'" % letto)
nativo.terminate()
nativo.wait(10)


if con_xwayland:
    # The display weston's Xwayland listens on, as weston's log names it. Not
    # the socket that appeared with weston: weston takes over a display whose
    # server has gone (a socket left by a server killed, or one ending as
    # another test finishes) and binds its socket again under the same name.
    try:
        with open(diario_di_weston, encoding="utf-8", errors="replace") as diario:
            diario_letto = diario.read()
    except OSError:
        diario_letto = ""
    trovato = re.search(r"xserver listening on display :?(\d+)", diario_letto)
    if trovato is None:
        errori.append("weston started no Xwayland")
        print("weston's log:", diario_letto[-2000:])
    else:
        avvia("xcb", DISPLAY=":" + trovato.group(1))
        time.sleep(2)
        xdotool("mousemove", "5", "5")
        time.sleep(0.5)
        menu_al_puntatore(300, 260, "XWayland:")
else:
    print("Xwayland is not installed: its part skipped")

for e in errori:
    print("FAIL:", e)
if not errori:
    print("1 passed, 0 failed")
fine(1 if errori else 0)
