#!/usr/bin/env bash
# Measures the real window's tick rate and processor use under a private Xvfb display.
# Usage: bench/tick-rate.sh BUILD_DIR [seconds per phase, default 5]
set -euo pipefail
build=$1
seconds=${2:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/private-xvfb.sh
source "$root/tools/private-xvfb.sh"
log=$(mktemp)
trap 'stop_private_xvfb; rm -f "$log"' EXIT
start_private_xvfb 1366x768x24 "$log"
QT_QPA_PLATFORM=xcb "$build/bench/tick_rate" "$seconds" "$xvfb_pid"
