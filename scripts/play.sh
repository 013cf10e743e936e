#!/usr/bin/env bash
# Sets up, builds and starts the game; arguments go to the program (e.g. --headless --max-seconds 60).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
exec build/wildhaul "$@"
