#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca itself, with a debug log of what it speaks, in a D-Bus session of its
# own; the script starts its own X server.
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca.py" "$1"
