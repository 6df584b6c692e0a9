# SPDX-License-Identifier: GPL-3.0-or-later
"""What the scripts that run the real program share: an X server of their
own and the end of every process they started."""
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
