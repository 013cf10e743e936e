#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo as the distributions' tools do.
set -euo pipefail
desktop="$1" metainfo="$2"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --explain "$metainfo"
