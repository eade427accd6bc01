#!/usr/bin/env bash
# Runs vindeka as a screen reader meets it: under a private Xvfb, on a D-Bus session of its own
# with the accessibility bus (AT-SPI) on it, with Qt's accessibility on; then read_tree.py, on
# Debian's python3-pyatspi, reads and works the program through AT-SPI alone. Whatever happens,
# the program, the accessibility bus and Xvfb end with the script, and the session bus with it.
# Usage: accessibility.sh PATH_TO_VINDEKA OUT_FOLDER
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of our own, so that nothing else on the machine hears the program or answers it.
if [ -z "${VINDEKA_A11Y_SESSION:-}" ]; then
    exec env VINDEKA_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi

mkdir -p "$out"
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
# shellcheck source=../support/real-program.sh
source "$here/../support/real-program.sh"
limit=30 # seconds for any one condition
program_log=$out/program.log

app=""
launcher=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    # The launcher ends the accessibility bus it started, and the registry ends with that bus.
    [ -n "$launcher" ] && kill "$launcher" 2>/dev/null || true
    [ -n "$launcher" ] && wait "$launcher" 2>/dev/null || true
    stop_private_xvfb
}
trap cleanup EXIT


start_private_xvfb 1024x768x24 "$out/xvfb.log" || fail "no X server"
echo "Xvfb on $DISPLAY, ready after $xvfb_waited"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
launcher=$!
# Asked without starting anything: a plain call to org.a11y.Bus would have D-Bus start a second
# launcher while ours is still coming up.
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
poll bus_up || fail "the accessibility bus did not start (log: $(cat "$out/at-spi.log"))"

unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --lang sv >"$program_log" 2>&1 &
app=$!

/usr/bin/python3 "$here/read_tree.py" "$out/report.txt" || fail "the program as read through AT-SPI"

# The script ended the program with its exit button.
expect_program_ended
