#!/usr/bin/env bash
# Sets up, builds and runs every test; with SANITIZE=1 also a second build under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
if [ "${SANITIZE:-0}" = 1 ]; then
  BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DWILDHAUL_SANITIZE=ON
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
fi
