#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screenshot of the maximized window under Xvfb, with the worked example
# typed in and computed: docs/schermata.png. Needs the program built
# (make build); installs Xvfb, a window manager, xdotool and ImageMagick if
# they are missing. SCHERMO sets the screen's size (1600x900 by default);
# QT_SCALE_FACTOR, if set, reaches the program, as do LANGUAGE and LANG (the
# window in English: LANGUAGE=en); XFT_DPI, if set, is the
# desktop's font DPI (144 is 150 %), as a HiDPI Linux desktop sets it;
# LETTURA="km dB", if set, leaves the mouse over the chart at that range and
# level, so that the readout shows.
set -euo pipefail
cd "$(dirname "$0")/.."
programma=${1:-build/default/app/sonar-passivo}
uscita=${2:-docs/schermata.png}

mancanti=()
for p in xvfb openbox xdotool imagemagick x11-xserver-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done
if ((${#mancanti[@]})); then
    sudo=$([ "$(id -u)" = 0 ] || echo sudo)
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

schermo=:$((90 + RANDOM % 100))
Xvfb "$schermo" -screen 0 "${SCHERMO:-1600x900}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$schermo
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [ -n "${XFT_DPI:-}" ]; then echo "Xft.dpi: $XFT_DPI" | xrdb -nocpp -merge; fi
openbox >/dev/null 2>&1 &
sleep 0.5

# A blank form, whatever the last session held.
"$programma" --nuovo 2>/dev/null &
finestra=$(xdotool search --sync --onlyvisible --classname 'sonar-passivo')
sleep 1

# The worked example: F1, F2, SL, NL, DI and d in tab order, the first item
# ("Sferica", in English "Spherical") of the propagation choice two stops
# later, RC nine stops after that.
xdotool windowfocus --sync "$finestra"
xdotool type --delay 20 '8000'
for testo in 15000 112 48 24.5 2; do xdotool key Tab; xdotool type --delay 20 "$testo"; done
xdotool key Tab Tab Down
for _ in $(seq 9); do xdotool key Tab; done
xdotool type --delay 20 '1'
# Back ten stops to "Calcolo" of the main panel, and press it.
for _ in $(seq 10); do xdotool key shift+Tab; done
xdotool key space
sleep 1
if [ -n "${LETTURA:-}" ]; then
    read -r km dB <<<"$LETTURA"
    # The chart's mapping, twips to pixels at 96 DPI: x = 500 + 64.4 km, y = 4980 - 22.4 dB.
    x=$(awk -v r="$km" 'BEGIN { printf "%d", (500 + 64.4 * r) / 15 }')
    y=$(awk -v v="$dB" 'BEGIN { printf "%d", (4980 - 22.4 * v) / 15 }')
    xdotool mousemove --window "$finestra" "$x" "$y"
    sleep 0.3
    xdotool mousemove_relative 1 0
    sleep 0.8
fi
import -window root "$uscita"
echo "$uscita"
