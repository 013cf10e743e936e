#!/usr/bin/env bash
# Opens the game's window from an installed program under its own X server, waits for the menu and checks that
# the screen shows it: a window module that cannot be found or loaded leaves no window, a broken one a flat screen.
# Usage: window.sh PROGRAM DATA_DIR
set -euo pipefail
program="$1" data="$2"
command -v xvfb-run >/dev/null && command -v import >/dev/null || { echo "xvfb-run or import missing" >&2; exit 77; }
mkdir -p "$data"
# Real time: the menu may take a while behind its loading screen on a loaded machine, so look every half second
# for up to 40 s. A drawn menu has sky, ground, vehicles and buttons; the loading screen is black with one line.
SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x480x24' bash -c '
  "$1" --data-dir "$2" --max-seconds 60 & pid=$!
  for _ in $(seq 80); do
    sleep 0.5
    kill -0 $pid 2>/dev/null || break
    grep -q "Analytics: MainMenu_Start" "$2/wildhaul.log" 2>/dev/null || continue
    import -window root "$2/menu.png" 2>/dev/null || continue
    spread=$(convert "$2/menu.png" -colorspace Gray -format "%[fx:standard_deviation]" info:)
    if awk -v s="$spread" "BEGIN { exit !(s > 0.1) }"; then touch "$2/menu-shown"; break; fi
  done
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true' _ "$program" "$data"
grep -q "Analytics: MainMenu_Start" "$data/wildhaul.log" \
  || { echo "the installed program did not reach the menu in a window:" >&2; cat "$data/wildhaul.log" >&2; exit 1; }
[ -e "$data/menu-shown" ] || { echo "the window never showed the menu; last screenshot: $data/menu.png" >&2; exit 1; }
