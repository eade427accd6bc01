#!/usr/bin/env bash
# Measures the real window's tick rate under a private Xvfb display.
# Usage: bench/tick-rate.sh BUILD_DIR [seconds]
set -euo pipefail
build=$1
seconds=${2:-3}
for n in $(seq 141 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/bench/tick_rate" "$seconds"
