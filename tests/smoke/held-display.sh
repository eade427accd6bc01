#!/usr/bin/env bash
# Another root's X server (a container or chroot on the same machine) cannot be seen in our
# /tmp, but it holds the abstract socket of its display, and every X client tries that socket
# first. This stands in for such a server: a listener on the abstract name of the display our
# server would otherwise take, which hangs up on whoever connects, as a server does on a client
# it does not admit. The private server must pass over that display, and a client must reach it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
log=$(mktemp)
ready=$(mktemp)
holder=""
cleanup() {
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    stop_private_xvfb
    rm -f "$log" "$ready"
}
trap cleanup EXIT

# The lowest display number with no lock here whose abstract name the listener can take.
python3 - "$ready" <<'PY' &
import os, socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
for n in range(100):
    if os.path.exists(f"/tmp/.X{n}-lock"):
        continue
    try:
        s.bind(f"\0/tmp/.X11-unix/X{n}")
        break
    except OSError:
        continue
s.listen(8)
with open(sys.argv[1], "w") as f:
    f.write(f"{n}\n")
while True:
    c, _ = s.accept()
    c.close()
PY
holder=$!
for _ in $(seq 300); do # up to 30 s
    [ -s "$ready" ] && break
    sleep 0.1
done
held=$(head -n1 "$ready")
[ -n "$held" ] || { echo "FAIL: the stand-in server did not start"; exit 1; }

start_private_xvfb 320x240x24 "$log" || { echo "FAIL: no X server"; exit 1; }
echo "display :$held held elsewhere; our server on $DISPLAY"
[ "$DISPLAY" != ":$held" ] || { echo "FAIL: our server took the held display :$held"; exit 1; }
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: a client could not reach our server on $DISPLAY"; exit 1; }
echo "PASS"
