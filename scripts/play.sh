#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the program (e.g. --headless --max-seconds 60).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The first build takes a few minutes: CMake's own progress lines show it working.
echo "play.sh: building the game (the first build takes a few minutes)..." >&2
scripts/build.sh >&2
exec build/wildhaul "$@"
