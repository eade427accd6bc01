# shellcheck shell=bash
# Helpers of the scripts that drive the real program (sourced, not run). The script sets
# `limit` (seconds for any one condition), `program_log` (the file the program writes to) and
# `app` (the program's process id, once started).

# Fails the script with a message and the program's log.
fail() {
    echo "FAIL: $*"
    [ -f "$program_log" ] && { echo "program log:"; cat "$program_log"; }
    exit 1
}

# Runs a command every 0.1 s until it succeeds or the limit has passed.
poll() {
    local tries=$((limit * 10))
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Waits for the program to end by itself (its exit button) and fails unless it ended well.
expect_program_ended() {
    ended() { ! kill -0 "$app" 2>/dev/null; }
    poll ended || fail "the program did not end"
    local status
    set +e
    wait "$app"
    status=$?
    set -e
    app=""
    [ "$status" -eq 0 ] || fail "exit status $status"
}

# Ends the program if it still runs, and the private X server: the scripts' exit trap.
end_program_and_display() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop_private_xvfb
}

# The program keeps the language last chosen in its settings; each script starts with none.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
