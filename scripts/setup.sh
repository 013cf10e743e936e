#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (run as root, or with sudo available).
set -euo pipefail
pkgs=(cmake g++ ninja-build pkg-config libbullet-dev libsqlite3-dev libicu-dev nlohmann-json3-dev libglm-dev
      libcli11-dev googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
      fonts-wqy-microhei libfreetype-dev libsdl2-dev libgl-dev libimgui-dev
      zlib1g-dev xvfb libgl1-mesa-dri libfluidsynth-dev timgm6mb-soundfont xdotool)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
