#!/usr/bin/env bash
# WebKitWebDriver on a private Xvfb, for as long as whoever started this script lives.
#   webkit-driver.sh PORT LOGFILE
# Prints "ready DISPLAY" once the X server answers and the driver runs, then waits until its
# standard input closes (the test ended, however it ended, even killed) or it is told to stop,
# and then ends the driver with every browser it started, and the X server. The driver gets
# this script's environment, so LANG and LOCPATH choose the browser's language.
set -u
port=$1 log=$2
# shellcheck source=../../../tools/private-xvfb.sh
source "$(dirname "$0")/../../../tools/private-xvfb.sh"

driver_pid=""
stop() {
    # The driver in a session of its own, with the MiniBrowser and web processes it started.
    [ -n "$driver_pid" ] && kill -- "-$driver_pid" 2>/dev/null
    stop_private_xvfb
    exit 0
}
trap stop TERM INT HUP

start_private_xvfb 1280x1024x24 "$log" || exit 1
setsid WebKitWebDriver --port="$port" >>"$log" 2>&1 </dev/null &
driver_pid=$!
echo "ready $DISPLAY"
# Returns at the end of the input; a signal interrupts it and runs `stop` at once.
while read -r _; do :; done
stop
