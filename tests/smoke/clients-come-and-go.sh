#!/usr/bin/env bash
# An X server that resets whenever its last client leaves drops the clients that are still
# connecting at that moment: the program, started while a script's xdotool looks for its
# window, then fails with "could not connect to display". Two streams of short-lived clients
# come and go at once here, each connection a chance for that; every one must reach the
# private server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
log=$(mktemp)
counts=$(mktemp -d)
cleanup() {
    stop_private_xvfb
    rm -rf "$log" "$counts"
}
trap cleanup EXIT
start_private_xvfb 640x480x24 "$log"

# 150 clients one after another; writes how many could not connect.
clients() {
    local failed=0
    for _ in $(seq 150); do
        xdpyinfo >/dev/null 2>&1 || failed=$((failed + 1))
    done
    echo "$failed" >"$1"
}
clients "$counts/a" &
first=$!
clients "$counts/b" &
second=$!
wait "$first" "$second"
failed=$(($(cat "$counts/a") + $(cat "$counts/b")))
echo "clients that could not connect: $failed of 300"
[ "$failed" -eq 0 ]
