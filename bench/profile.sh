#!/usr/bin/env bash
# Where the real program's processor time goes while a run goes: the program under a private
# Xvfb, "Starta" pressed, a second to settle, then `perf record -g` of the program for SECONDS
# s. It samples the cpu-clock software event, which needs no hardware counters (a virtual
# machine often has none), 1000 times a second of processor time, with call chains unwound
# from the stack's copy (DWARF), since neither the program nor Qt keeps frame pointers. Prints the program's share
# of a core meanwhile (from /proc), its time by library, the symbols with the most time of
# their own, and the callers of the first few. The record stays in OUT_DIR for `perf report`.
# Usage: bench/profile.sh BUILD_DIR [seconds, default 10] [OUT_DIR, default a new folder]
set -euo pipefail
build=$1
seconds=${2:-10}
out=${3:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=../tools/private-xvfb.sh
source "$root/tools/private-xvfb.sh"
log="$out/xvfb.log"
app=""
stop() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    stop_private_xvfb
}
trap stop EXIT
start_private_xvfb 1366x768x24 "$log"
QT_QPA_PLATFORM=xcb "$build/app/vindeka" >"$out/program.log" 2>&1 &
app=$!
main=""
for _ in $(seq 300); do # tenths of a second
    main=$(xdotool search --onlyvisible --name "Diffusion av en gas" 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
if [ -z "$main" ]; then
    echo "the main window did not appear within 30 s; the program's log:" >&2
    cat "$out/program.log" >&2
    exit 1
fi
sleep 1
# "Starta" has the focus as the window opens.
xdotool windowfocus --sync "$main" key space
sleep 1
ticks() { # the program's user plus system time so far, in clock ticks
    awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$app/stat"
}
before=$(ticks)
perf record -e cpu-clock -F 1000 --call-graph dwarf,16384 -p "$app" -o "$out/perf.data" -- sleep "$seconds" \
    2>"$out/perf-record.log"
after=$(ticks)
echo "program: $(awk -v t=$((after - before)) -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }') % of a core over $seconds s" \
    "(load average $(cut -d' ' -f1 /proc/loadavg)); record in $out/perf.data"
report() { perf report -i "$out/perf.data" --stdio --no-children "$@" 2>/dev/null; }
echo "== by library (self time)"
report --sort dso -g none --percent-limit 1 | grep -v '^#' | grep -v '^$'
echo "== by symbol (self time, 0.7 % and up)"
report --sort dso,symbol -g none --percent-limit 0.7 | grep -v '^#' | grep -v '^$'
echo "== the program's own steps and the toolkit's painting, with all they call (1 % and up)"
# A symbol reached by several call chains is listed once, with its largest share.
perf report -i "$out/perf.data" --stdio --children --sort symbol -g none --percent-limit 1 \
    2>/dev/null | grep -v '^#' | grep -v '^$' |
    grep -E 'vindeka::|QPainter::drawImage|QWidgetRepaintManager::(paintAndFlush|flush)|xcb_flush' |
    awk '{ name = $0; sub(/^ *[0-9.]+% +[0-9.]+% +\[.\] /, "", name); sub(/ +- +- *$/, "", name)
           if (!seen[name]++) printf "%8s  %s\n", $1, name }'
