#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window natively on Wayland, under weston, as the pointer moves.

Starts an X server, weston on it (its X11 backend: the headless backend has
no pointer to move), and the program with Qt's Wayland platform. Moves the
pointer across the chart and then onto a box, and finds each tooltip on the
screen by its colour: the readout must open at the pointer every time (a
popup that Wayland placed once would stay where it first opened while its
text followed the pointer), and the box's tooltip at the box, not where the
readout was. Exit status 0 when all holds, 77 (skipped) without weston or
Qt's Wayland platform.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from processi import avvia_xvfb, termina

programma = sys.argv[1]
if not shutil.which("weston") or not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
    print("weston or qt6-wayland is not installed: skipped")
    sys.exit(77)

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
processi.append(subprocess.Popen(["weston", "--backend=x11-backend.so", "--use-pixman", "--width=1500",
                                  "--height=950", "--socket=wayland-prova"], env=x11,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
scadenza = time.monotonic() + 30
while not os.path.exists(os.path.join(cartella, "wayland-prova")) and time.monotonic() < scadenza:
    time.sleep(0.1)
time.sleep(1)
ambiente = dict(os.environ, XDG_RUNTIME_DIR=cartella, WAYLAND_DISPLAY="wayland-prova", QT_QPA_PLATFORM="wayland",
                LANGUAGE="it")
ambiente.pop("DISPLAY", None)
processi.append(subprocess.Popen([programma], env=ambiente, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
time.sleep(4)


def xdotool(*argomenti):
    subprocess.run(["xdotool"] + list(argomenti), env=x11, check=True)


def suggerimento():
    """The tooltip's top-left corner on the screen, by its background colour."""
    schermo = os.path.join(cartella, "schermo.png")
    subprocess.run(["import", "-window", "root", schermo], env=x11, check=True)
    riquadro = subprocess.run(["convert", schermo, "-fill", "black", "+opaque", "#ffffdc", "-format", "%@", "info:"],
                              capture_output=True, text=True, check=True).stdout.strip()
    # WxH+X+Y of what is left; 0x0 when no tooltip shows.
    dimensioni, x, y = riquadro.split("+")[0], int(riquadro.split("+")[1]), int(riquadro.split("+")[2])
    larghezza = int(dimensioni.split("x")[0])
    return None if larghezza <= 1 else (x, y)


errori = []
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
for e in errori:
    print("FAIL:", e)
if not errori:
    print("1 passed, 0 failed")
fine(1 if errori else 0)
