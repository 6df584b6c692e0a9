# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scripts that run the real program share: an X server of their
own, the accessibility bus and its tree, the worked example typed, and the
end of every process they started."""
import os
import subprocess


def avvia_xvfb(processi, schermo):
    """Starts Xvfb with a screen of `schermo` ("1600x900x24"), adds it to
    `processi` and returns its display (":N"), or None when it did not start.

    The server picks a free display itself and writes its number once it
    accepts connections: nothing to guess, nothing to race for. It must not
    reset: by default Xvfb resets whenever its last client leaves, and the
    accessibility bus's launcher and pyatspi each open and close a connection
    (to write and read the bus's address on the root window) just before the
    program starts; a program connecting during such a reset is refused
    ("could not connect to display")."""
    lettura, scrittura = os.pipe()
    processi.append(subprocess.Popen(["Xvfb", "-displayfd", str(scrittura), "-screen", "0", schermo, "-nolisten",
                                      "tcp", "-noreset"], pass_fds=[scrittura], stderr=subprocess.DEVNULL))
    os.close(scrittura)
    with os.fdopen(lettura) as numero:
        display = numero.readline().strip()
    return ":" + display if display else None


def termina(processi):
    """Ends every process started, the last started first (the X server last)."""
    for processo in reversed(processi):
        processo.terminate()
        try:
            processo.wait(10)
        except subprocess.TimeoutExpired:
            processo.kill()
            processo.wait()


def avvia_bus_accessibilita(processi, ambiente=None):
    """Starts the accessibility bus on the session bus, adds its launcher to
    `processi`, and returns whether it came up: the launcher owns its name once
    it is ready, so the name is waited for, not a while."""
    processi.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=ambiente))
    return subprocess.run(["gdbus", "wait", "--session", "--timeout", "30", "org.a11y.Bus"]).returncode == 0


def cerca(nodo, condizione, profondita=0):
    """The first node of an AT-SPI tree, depth first, for which `condizione`
    holds; None if there is none (or the tree changed under the walk)."""
    if nodo is None or profondita > 12:
        return None
    try:
        if condizione(nodo):
            return nodo
        for i in range(nodo.childCount):
            trovato = cerca(nodo.getChildAtIndex(i), condizione, profondita + 1)
            if trovato is not None:
                return trovato
    except Exception:  # an object gone while we walked
        return None
    return None


def applicazione_del_processo(pid, attesa=30):
    """The AT-SPI application of process `pid`, as soon as it is on the bus;
    None after `attesa` seconds. Needs the accessibility bus (pyatspi
    connects to it on import)."""
    import time

    import pyatspi
    scadenza = time.monotonic() + attesa
    while time.monotonic() < scadenza:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            figlio = desktop.getChildAtIndex(i)
            try:
                if figlio is not None and figlio.get_process_id() == pid:
                    return figlio
            except Exception:  # an application gone meanwhile
                pass
        time.sleep(0.1)
    return None


def digita_esempio(tasti):
    """Types the worked example from F1, which has the focus, and presses
    "Calcolo": F2, SL, NL, DI and d in tab order; "Sferica" two stops on; RC
    nine stops after that; back ten stops to "Calcolo". `tasti` runs xdotool
    with its arguments."""
    tasti("type", "--delay", "30", "8000")
    for testo in ["15000", "112", "48", "24.5", "2"]:
        tasti("key", "Tab")
        tasti("type", "--delay", "30", testo)
    tasti("key", "Tab", "Tab")
    tasti("type", "--delay", "30", "Sferica")
    for _ in range(9):
        tasti("key", "Tab")
    tasti("type", "--delay", "30", "1")
    for _ in range(10):
        tasti("key", "shift+Tab")
    tasti("key", "space")
