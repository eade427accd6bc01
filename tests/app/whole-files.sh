#!/bin/bash
# The command line's files written whole, with the real program:
#   whole-files.sh VINDEKA full-disk   --csv on a full disk (a small tmpfs; needs mount, as root)
#   whole-files.sh VINDEKA signals     a series ended by SIGTERM or SIGINT half way
#   whole-files.sh VINDEKA stdout      standard output on /dev/full, or closed
# Each time the old file must stay byte for byte as it was, with nothing beside it, and the
# exit status must say what happened. Exit 77 (skipped) where mount is not permitted.
set -u
set -m # job control: a series started in the background takes SIGINT as in a terminal
vindeka=$(realpath "$1")
mode=$2
work=$(mktemp -d /tmp/vindeka-whole-files.XXXXXX)
mkdir "$work/files"
failures=0

cleanup() {
    if mountpoint -q "$work/disk" 2>/dev/null; then
        umount "$work/disk"
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# An old good file in folder $1, and a copy to compare it with.
old_file() {
    printf 'Gas;Körning;Frö;Halveringstid (s)\r\nHelium;1;1;16512,3\r\n' >"$1/serie.csv"
    cp "$1/serie.csv" "$work/expected.csv"
}

# The old file intact and nothing else in folder $1 (no temporary file, no half file).
check_left_alone() {
    local folder=$1 case=$2 others
    if cmp -s "$folder/serie.csv" "$work/expected.csv"; then
        echo "  $case: the old file is intact ($(stat -c %s "$folder/serie.csv") bytes)"
    else
        fail "$case: the old file changed"
    fi
    others=$(cd "$folder" && ls -A | grep -v -x -e serie.csv -e filler)
    if [ -n "$others" ]; then
        fail "$case: left beside it: $others"
    else
        echo "  $case: nothing left beside it"
    fi
}

check_status() {
    local case=$1 got=$2 want=$3
    if [ "$got" -eq "$want" ]; then
        echo "  $case: exit status $got"
    else
        fail "$case: exit status $got, expected $want"
    fi
}

full_disk() {
    mkdir "$work/disk"
    if ! mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>"$work/mount.err"; then
        echo "SKIPPED: mount is not permitted here ($(cat "$work/mount.err")); the full disk" \
            "needs a tmpfs of its own, which CI mounts as root"
        exit 77
    fi
    old_file "$work/disk"
    # Fill what is left of the disk, so that the new file cannot be written to its end.
    dd if=/dev/zero of="$work/disk/filler" bs=1k 2>/dev/null
    echo "--csv on a full disk: $(df --output=avail -h "$work/disk" | tail -1) free"
    "$vindeka" --lang en --serie Helium,Koldioxid --runs 2 --csv "$work/disk/serie.csv" \
        >"$work/out.txt" 2>"$work/err.txt"
    check_status "full disk" $? 1
    grep -q -F "The file \"$work/disk/serie.csv\" for --csv could not be written." "$work/err.txt" ||
        fail "full disk: no message, only: $(cat "$work/err.txt")"
    check_left_alone "$work/disk" "full disk"
}

# A long series ended by signal $1 once it runs: the status of a process ended by the signal.
ended_by() {
    local signal=$1 number=$2 pid status waited=0
    old_file "$work/files"
    "$vindeka" --serie Helium,Koldioxid --runs 400 --threads 1 --csv "$work/files/serie.csv" \
        >/dev/null 2>"$work/err.txt" &
    pid=$!
    # The temporary file is made before the series starts; then let the series go a while.
    until compgen -G "$work/files/.serie.csv.*" >/dev/null; do
        if [ $waited -ge 300 ]; then
            fail "SIG$signal: no temporary file within 30 s"
            break
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 1
    kill -s "$signal" $pid
    wait $pid
    status=$?
    echo "SIG$signal half way through a series of 800 runs:"
    check_status "SIG$signal" $status $((128 + number))
    check_left_alone "$work/files" "SIG$signal"
}

signals() {
    ended_by TERM 15
    ended_by INT 2
}

standard_output() {
    old_file "$work/files"
    echo "standard output on /dev/full, and closed:"
    "$vindeka" --lang en --serie Helium --runs 2 --csv "$work/files/serie.csv" >/dev/full 2>"$work/err.txt"
    check_status "/dev/full" $? 1
    grep -q -x "vindeka: The output could not be written to standard output." "$work/err.txt" ||
        fail "/dev/full: no message, only: $(cat "$work/err.txt")"
    check_left_alone "$work/files" "/dev/full"
    "$vindeka" --lang en --serie Helium --runs 2 --csv "$work/files/serie.csv" >&- 2>"$work/err.txt"
    check_status "closed" $? 1
    grep -q -x "vindeka: The output could not be written to standard output." "$work/err.txt" ||
        fail "closed: no message, only: $(cat "$work/err.txt")"
    check_left_alone "$work/files" "closed"
    # And with somewhere to write, the file named without a folder is replaced whole.
    (cd "$work/files" && "$vindeka" --serie Helium --runs 2 --csv serie.csv >/dev/null)
    check_status "written" $? 0
    if head -c 3 "$work/files/serie.csv" | cmp -s - <(printf '\357\273\277'); then
        echo "  written: the new file replaced the old one"
    else
        fail "written: the file was not replaced"
    fi
}

case $mode in
full-disk) full_disk ;;
signals) signals ;;
stdout) standard_output ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
