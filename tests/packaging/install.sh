#!/usr/bin/env bash
# Installs the build to a scratch prefix, moves the source tree's data out of reach and plays a level there:
# the installed program must find its own data and window module, and the files a desktop needs must be in place.
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
for f in games/wildhaul lib/games/wildhaul/libwildhaul-window.so share/man/man6/wildhaul.6.gz \
         share/doc/wildhaul/copyright share/doc/wildhaul/changelog.gz share/wildhaul/levels/level1.json share/wildhaul/localization/phrases.json \
         share/wildhaul/music/level.tune share/applications/org.wildhaul.WildHaul.desktop \
         share/metainfo/org.wildhaul.WildHaul.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.wildhaul.WildHaul.svg; do
  [ -e "$tmp/prefix/$f" ] || { echo "missing after install: $f" >&2; exit 1; }
done
# A relocated prefix still works: the data is found relative to the program.
mv "$tmp/prefix" "$tmp/moved"
env -u WILDHAUL_ASSETS "$tmp/moved/games/wildhaul" --headless --level 1 --autoplay --max-seconds 60 \
    --data-dir "$tmp/data"
grep -q "game data from $tmp/moved/share/wildhaul" "$tmp/data/wildhaul.log" \
  || { echo "the installed program did not read its installed data:" >&2; cat "$tmp/data/wildhaul.log" >&2; exit 1; }
grep -q "\"Level_Complete_1" "$tmp/data/analytics.jsonl" \
  || { echo "level 1 was not cleared by the built-in driver:" >&2; cat "$tmp/data/analytics.jsonl" >&2; exit 1; }
# The window opens from the moved prefix too: the module is found beside the installed data, not in the build tree.
env -u WILDHAUL_ASSETS "$(dirname "$0")/window.sh" "$tmp/moved/games/wildhaul" "$tmp/window-data"
grep -q "game data from $tmp/moved/share/wildhaul" "$tmp/window-data/wildhaul.log" \
  || { echo "the windowed program did not read its installed data" >&2; exit 1; }
