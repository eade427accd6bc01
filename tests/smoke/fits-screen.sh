#!/usr/bin/env bash
# Every window of the real program lies whole on a classroom's small screen: under a private
# Xvfb of the given size with openbox as the window manager (its title bars and frames, and a
# 40 px panel kept free at the bottom), the program opens each window in turn through its own
# commands, and each time every window of the program on screen must lie, frame and title bar
# included, within the screen above the panel. Takes a screenshot of each step.
# Usage: fits-screen.sh PATH_TO_VINDEKA SHOT_FOLDER LANGUAGE [WIDTHxHEIGHT]
set -euo pipefail
program=$1
shots=$2
language=$3
screen=${4:-1280x720}
screen_width=${screen%x*}
screen_height=${screen#*x}
panel=40 # px kept free at the bottom (openbox-panel.xml)
mkdir -p "$shots"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
# shellcheck source=../support/real-program.sh
source "$here/../support/real-program.sh"
limit=20 # seconds for any one condition
program_log=$shots/program.log

# The steps whose window's table does not yet fit the screen, by the client area's size (px)
# that table gives: while the window the step opens has that size its check reports and goes
# on; a window of that size that fits fails the check, so that the mark is taken away. A
# window of any other size is checked as every other.
declare -A expected_to_fail=(
    [3-jamfor-gaser]=1040x768
)

app=""
wm=""
end_all() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    end_program_and_display
}
trap end_all EXIT
start_private_xvfb "${screen}x24" "$shots/xvfb.log" || fail "no X server"
echo "Xvfb $screen on $DISPLAY, ready after $xvfb_waited"
openbox --config-file "$here/openbox-panel.xml" >"$shots/openbox.log" 2>&1 &
wm=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll wm_running || fail "openbox did not start"

unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
"$program" --lang "$language" >"$program_log" 2>&1 &
app=$!

# The program's windows on screen, and how many.
windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null || true; }
# A window's frame as the window manager draws it: left top right bottom, in screen px.
frame_of() {
    local info extents left right top bottom x y w h
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))"
}
# A window's client area: WIDTHxHEIGHT in px.
client_size() {
    xwininfo -id "$1" | sed -n 's/.*Width: *//p;s/.*Height: *//p' | paste -sd x
}
# Every window has its frame from the window manager and stands still (two looks 0.2 s apart).
settled() {
    local id before after
    before=""
    for id in $(windows); do
        xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '=' || return 1
        before+="$(frame_of "$id");"
    done
    sleep 0.2
    after=""
    for id in $(windows); do after+="$(frame_of "$id");"; done
    [ -n "$before" ] && [ "$before" = "$after" ]
}
visible_main() { windows | grep -qxF "$main"; }
# A click at (x, y) px in a window's client area, counted from its left edge, or from its
# right edge in a language written right to left (the windows are mirrored).
click_in() {
    local id=$1 x=$2 y=$3 info left top width
    info=$(xwininfo -id "$id")
    left=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    top=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    [ "$language" = ar ] && x=$((width - x))
    xdotool mousemove --sync $((left + x)) $((top + y))
    xdotool click 1
}
# A window on screen now that was not among the ids in $1 (a dialog may take the place of the
# window it was opened from).
new_window() { windows | grep -vxF -f <(echo "$1") | head -1; }
opened_after() { [ -n "$(new_window "$1")" ]; }
gone() { ! windows | grep -qxF "$1"; }

failures=0
# Checks that every window on screen lies whole above the panel, after step $1, which opened
# the window $2 (if given).
check_fit() {
    local step=$1 opened=${2:-} id frame left top right bottom title reason
    poll settled || fail "$step: the windows did not settle"
    import -window root "$shots/$language-$step.png"
    for id in $(windows); do
        frame=$(frame_of "$id")
        read -r left top right bottom <<<"$frame"
        title=$(xdotool getwindowname "$id")
        reason=""
        if [ "$id" = "$opened" ] && [ "$(client_size "$id")" = "${expected_to_fail[$step]:-}" ]; then
            reason="its table gives a client area of ${expected_to_fail[$step]} px"
        fi
        if [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$screen_width" ] &&
            [ "$bottom" -le $((screen_height - panel)) ]; then
            echo "$step: \"$title\" fits: frame ($left, $top) to ($right, $bottom)"
            if [ -n "$reason" ]; then
                echo "FAIL: \"$title\" now fits; take it off the list of windows expected to fail"
                failures=$((failures + 1))
            fi
        elif [ -n "$reason" ]; then
            echo "$step: EXPECTED FAIL: \"$title\" frame ($left, $top) to ($right, $bottom)" \
                "is not within (0, 0) to ($screen_width, $((screen_height - panel))): $reason"
        else
            echo "FAIL $step: \"$title\" frame ($left, $top) to ($right, $bottom) is not within" \
                "(0, 0) to ($screen_width, $((screen_height - panel)))"
            failures=$((failures + 1))
        fi
    done
}
# Opens a window with keys or a click ("$@"), checks the fit, and closes it with $close.
open_check_close() {
    local step=$1 close=$2 before opened
    shift 2
    before=$(windows)
    "$@"
    poll opened_after "$before" || fail "$step: no window opened"
    opened=$(new_window "$before")
    check_fit "$step" "$opened"
    xdotool windowfocus --sync "$opened"
    xdotool key "$close"
    poll gone "$opened" || fail "$step: $close did not close it"
}
keys_to_main() {
    xdotool windowfocus --sync "$main"
    xdotool key "$@"
}

poll opened_after "" || fail "the main window did not appear"
main=$(windows | head -1)
check_fit 1-main

# The main window's client area, in px from its top-left corner: the buttons stand where its
# table puts them, under what the window shows above its table's area.
above=$(($(xwininfo -id "$main" | sed -n 's/.*Height: *//p') - 648))
indata_button() { click_in "$main" $((464 + 52)) $((above + 16 + 20)); }
# The strip of commands beside the client area: its last button, "Om Vindeka / språk".
about_button() { click_in "$main" $((597 + 75)) $((above + 170 + 23)); }

open_check_close 2-om-vindeka Escape about_button
open_check_close 2-om-vindeka-f1 Escape keys_to_main F1
open_check_close 3-jamfor-gaser Escape keys_to_main F3
open_check_close 4-indata Escape indata_button

# A refused entry in Indata: the message box over it.
before=$(windows)
indata_button
poll opened_after "$before" || fail "Indata did not open"
dialog=$(new_window "$before")
xdotool windowfocus --sync "$dialog"
xdotool key --delay 80 Tab Tab ctrl+a
xdotool type abc
open_check_close 5-meddelande Return xdotool key Return
xdotool windowfocus --sync "$dialog"
xdotool key Escape
poll gone "$dialog" || fail "Indata did not close"

# The diagram beside the main window, and "Kör serie" from its button.
before=$(windows)
poll visible_main || fail "the main window did not come back"
keys_to_main F2
poll opened_after "$before" || fail "F2 opened no diagram"
diagram=$(new_window "$before")
check_fit 6-diagram
open_check_close 7-kor-serie Escape click_in "$diagram" $((6 + 60)) $((616 + 13))

echo "$failures check(s) failed"
[ "$failures" -eq 0 ] || fail "$failures check(s) of the windows failed"
