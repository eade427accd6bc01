#!/usr/bin/env bash
# Measures the real window's tick rate and processor use under a private Xvfb display, in RUNS
# runs one after another (each with an X server of its own), and ends with the medians of the
# runs' shares of a core for the program plus the X server: the empty timer for reference, the
# window running, running with its picture not painted (the floor for reference), paused, and
# with the diagram open.
# Usage: bench/tick-rate.sh BUILD_DIR [seconds per phase, default 5] [runs, default 3]
set -euo pipefail
build=$1
seconds=${2:-5}
runs=${3:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/private-xvfb.sh
source "$root/tools/private-xvfb.sh"
log=$(mktemp)
shares=$(mktemp)
trap 'stop_private_xvfb; rm -f "$log" "$shares"' EXIT
for run in $(seq "$runs"); do
    echo "== run $run of $runs, load average $(cut -d' ' -f1 /proc/loadavg)"
    start_private_xvfb 1366x768x24 "$log"
    QT_QPA_PLATFORM=xcb "$build/bench/tick_rate" "$seconds" "$xvfb_pid" | tee -a "$shares"
    stop_private_xvfb
done
# The median of each share over the runs (the middle one, or the mean of the two middle ones).
echo "== medians of $runs runs, program + X server, % of a core"
for phase in empty running unpainted paused diagram; do
    awk -v phase="$phase" '$1 == "shares:" {
            for (i = 2; i < NF; i += 2) if ($i == phase) print $(i + 1)
        }' "$shares" | sort -g |
        awk -v phase="$phase" '{ v[NR] = $1 }
            END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                  printf "%-10s %.1f %% (runs: %d)\n", phase, m, NR }'
done
