# shellcheck shell=bash
# A private Xvfb server for a script: `source` this file, then call
#   start_private_xvfb WIDTHxHEIGHTxDEPTH LOGFILE
# It lets the server choose a free display and report it when it accepts connections
# (-displayfd), so two scripts started at the same moment never share or race for a display.
# Waits up to 30 s for a cold first start (the whole report line, not part of it), then up to
# 30 s more for the server to answer a client, and fails with a message naming the cause.
# Sets DISPLAY, xvfb_pid and xvfb_waited (how long the server took to report);
# stop_private_xvfb ends it.

start_private_xvfb() {
    local screen=$1 log=$2
    local dir
    dir=$(mktemp -d)
    # The server listens on its abstract socket as well as its socket file. Every client (libxcb)
    # tries the abstract socket "/tmp/.X11-unix/X<n>" first, and abstract sockets are shared by
    # every root on the machine (containers, chroots), while each root has its own /tmp and
    # display locks. Holding the abstract name makes -displayfd pass over any number whose name
    # another root's server holds, so our clients reach our server and no other.
    # -noreset: by default the server resets whenever its last client leaves, and drops every
    # client still connecting at that moment; a script's xdotool comes and goes while the
    # program connects.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" >"$log" 2>&1 &
    xvfb_pid=$!
    local number="" waited=0
    while [ $waited -lt 300 ]; do # tenths of a second
        # The number counts once its line is complete: a digit read while the server is still
        # writing would name another display.
        if [ "$(tail -c1 "$dir/display" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]; then
            number=$(head -n1 "$dir/display")
            break
        fi
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            rm -rf "$dir"
            echo "Xvfb ended before it reported a display; its log ($log):" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    rm -rf "$dir"
    if [ -z "$number" ]; then
        echo "Xvfb reported no display within 30 s (process $xvfb_pid still running)" >&2
        return 1
    fi
    export DISPLAY=":$number"
    xvfb_waited="$((waited / 10)).$((waited % 10)) s"
    local asked=0
    until xdpyinfo >/dev/null 2>&1; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $asked -ge 300 ]; then
            echo "Xvfb reported display $DISPLAY but it does not answer; its log ($log):" >&2
            cat "$log" >&2
            return 1
        fi
        sleep 0.1
        asked=$((asked + 1))
    done
}

stop_private_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
