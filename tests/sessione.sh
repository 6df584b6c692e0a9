#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The restart test in a D-Bus session of its own (for the accessibility bus);
# the script starts its own X server.
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/sessione.py" "$1"
