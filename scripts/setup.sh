#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (run as root, or with sudo available).
set -euo pipefail
pkgs=(cmake g++ ninja-build pkg-config libbullet-dev libsqlite3-dev libicu-dev nlohmann-json3-dev libglm-dev
      libcli11-dev googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
      fonts-wqy-microhei libfreetype-dev libsdl2-dev libx11-dev libgl-dev libimgui-dev
      zlib1g-dev xvfb libgl1-mesa-dri libfluidsynth-dev timgm6mb-soundfont xdotool imagemagick
      desktop-file-utils appstream dpkg-dev help2man lintian)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Another apt or dpkg (an unattended upgrade, a second terminal) holds the package lock: wait for it, up to
# LOCK_WAIT seconds (default 300), instead of failing on the lock.
wait_for_package_lock() {
  local limit=${LOCK_WAIT:-300} waited=0
  while pgrep -x 'apt|apt-get|aptitude|dpkg|unattended-upgr' >/dev/null 2>&1; do
    if [ "$waited" -eq 0 ]; then
      echo "setup.sh: another package manager (apt/dpkg) is running; waiting up to ${limit} s for it to finish..." >&2
    fi
    if [ "$waited" -ge "$limit" ]; then
      echo "setup.sh: apt/dpkg still busy after ${limit} s; try again once it has finished" >&2
      return 1
    fi
    sleep 2
    waited=$((waited + 2))
  done
}
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  wait_for_package_lock
  # apt itself also waits on the lock (a process may take it between our check and apt's start).
  lock=(-o "DPkg::Lock::Timeout=${LOCK_WAIT:-300}")
  "${sudo_cmd[@]}" apt-get "${lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get "${lock[@]}" install -y -qq "${missing[@]}"
fi
