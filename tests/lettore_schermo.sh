#!/usr/bin/env bash
# The screen-reader test on an X server and a D-Bus session of its own.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/lettore_schermo.py" "$1"
