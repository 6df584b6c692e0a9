#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as a user without privileges: as root, as "nobody",
# from a copy in a folder that user can reach (a build under /root is not);
# as anyone else, as that user. Usage: senza_privilegi.sh PROGRAM [ARG...]
set -euo pipefail
programma=$1
shift
if [ "$(id -u)" != 0 ]; then
    exec "$programma" "$@"
fi
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
chmod 755 "$cartella"
cp "$programma" "$cartella/"
copia=$cartella/$(basename "$programma")
chmod 755 "$copia"
setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
    env QT_QPA_PLATFORM=offscreen HOME=/tmp ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} "$copia" "$@"
