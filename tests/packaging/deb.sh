#!/usr/bin/env bash
# Makes the Debian package, holds it to lintian (no errors), and, as root on a machine where the game is not
# installed otherwise, installs it with apt-get as a user would, clears level 1 headless with the installed
# program, opens its window at the menu, and removes it again.
# Usage: deb.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
installed_here=0
cleanup() {
  if [ "$installed_here" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 purge -y -qq wildhaul >/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >/dev/null)
deb=$(ls "$tmp"/out/wildhaul_*.deb)
if command -v lintian >/dev/null; then
  # lintian refuses nothing for being run as root; it only warns about it.
  lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' | tee "$tmp/lintian.txt" || true
  if grep -q '^E:' "$tmp/lintian.txt"; then echo "lintian found errors in $(basename "$deb")" >&2; exit 1; fi
else
  echo "lintian not installed (scripts/setup.sh installs it): package not checked" >&2
fi
if [ "$(id -u)" -ne 0 ]; then echo "not root: the package was made and checked, not installed"; exit 0; fi
if dpkg-query -W -f='${Status}' wildhaul 2>/dev/null | grep -q 'install ok installed'; then
  echo "wildhaul is installed on this machine already: leaving it alone"; exit 0
fi
cp "$deb" "$tmp/wildhaul.deb"
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$tmp/wildhaul.deb" >/dev/null
installed_here=1
# The installed game, not the build tree's: from its own place, with its own data and window module.
[ -x /usr/games/wildhaul ] || { echo "/usr/games/wildhaul missing after install" >&2; exit 1; }
/usr/games/wildhaul --version | grep -qx "wildhaul [0-9.]*" || { echo "--version says nothing useful" >&2; exit 1; }
man -w wildhaul >/dev/null || { echo "no manual page after install" >&2; exit 1; }
env -u WILDHAUL_ASSETS /usr/games/wildhaul --headless --level 1 --autoplay --max-seconds 200 --data-dir "$tmp/data"
grep -q "game data from /usr/share/wildhaul" "$tmp/data/wildhaul.log" \
  || { echo "the installed game did not read its installed data" >&2; exit 1; }
grep -q "\"Level_Complete_1" "$tmp/data/analytics.jsonl" \
  || { echo "level 1 was not cleared by the installed game's driver" >&2; exit 1; }
env -u WILDHAUL_ASSETS "$here/window.sh" /usr/games/wildhaul "$tmp/window-data"
echo "installed, played, opened its window and removed: $(basename "$deb")"
