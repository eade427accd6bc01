# A private Xvfb server for a script: `source` this file, then call
#   start_private_xvfb WIDTHxHEIGHTxDEPTH LOGFILE
# It lets the server choose a free display and report it when it accepts connections
# (-displayfd), so two scripts started at the same moment never share or race for a display.
# Waits up to 30 s for a cold first start, checks that the server is alive and answers (asking
# for up to 10 s more), and fails with a message naming the cause. Sets DISPLAY, xvfb_pid and
# xvfb_waited (how long the server took to report); stop_private_xvfb ends it.

start_private_xvfb() {
    local screen=$1 log=$2
    local dir
    dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" >"$log" 2>&1 &
    xvfb_pid=$!
    local number="" waited=0
    while [ $waited -lt 300 ]; do # tenths of a second
        number=$(head -n1 "$dir/display" 2>/dev/null || true)
        [ -n "$number" ] && break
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
    # It accepts connections once it has reported; on a loaded machine the first answer may
    # still take a moment, so ask again for up to 10 s before giving up.
    local asked=0 answer=""
    until answer=$(xdpyinfo 2>&1 >/dev/null); do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ $asked -ge 100 ]; then # tenths of a second
            echo "Xvfb reported display $DISPLAY but it does not answer (${answer:-no output});" \
                "its log ($log):" >&2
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
