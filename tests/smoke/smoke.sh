#!/usr/bin/env bash
# Starts vindeka under Xvfb (no window manager, so the window lands exactly where it asks),
# clicks and types like a user, and checks what the screen shows.
# Usage: smoke.sh PATH_TO_VINDEKA SHOT_FOLDER
set -euo pipefail
program=$1
shots=$2
mkdir -p "$shots"

# The main window's client area starts at (33, 23) px; Bild's client area 17 px further in.
win_x=33
win_y=23
bild_x=$((win_x + 17))
bild_y=$((win_y + 17))

fail() { echo "FAIL: $*"; exit 1; }

# A free display number.
for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "${display:-}" ] || fail "no free X display"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
"$program" >"$shots/program.log" 2>&1 &
app=$!

wait_for_window() { # name
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
click() { xdotool mousemove "$1" "$2" click 1; }
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info:; }
# How many pixels of Bild's client area have the colour (hex RRGGBB).
count_in_bild() {
    convert "$1" -crop "415x615+$bild_x+$bild_y" +repage -fill black +opaque "#$2" \
        -fill white -opaque "#$2" -format "%[fx:mean*w*h]" info:
}

main=$(wait_for_window "Diffusion av en gas") || fail "main window did not appear"
sleep 0.5
import -window root "$shots/1-start.png"
[ "$(pixel "$shots/1-start.png" $((bild_x + 190)) $((bild_y + 100)))" = "080808" ] ||
    fail "flask picture not in place"

# " Starta": molecules of both colours appear inside Bild.
click $((win_x + 464 + 52)) $((win_y + 72 + 20))
sleep 1.5
import -window root "$shots/2-running.png"
red=$(count_in_bild "$shots/2-running.png" FF0000)
blue=$(count_in_bild "$shots/2-running.png" 0000FF)
echo "light red pixels: $red, light blue pixels: $blue"
[ "${red%.*}" -gt 200 ] || fail "no light-red molecules"
[ "${blue%.*}" -gt 200 ] || fail "no light-blue molecules"

# F2: the diagram opens beside the main window (narrowed to the 1024 px screen, not over the
# main window) and closes again.
xdotool windowfocus --sync "$main"
xdotool key F2
diagram=$(wait_for_window "^Diagram$") || fail "F2 did not open the diagram"
read -r dx dy dw < <(xwininfo -id "$diagram" |
    awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} END{print x, y, w}')
echo "diagram at ($dx, $dy), $dw px wide"
[ "$dx" -ge $((win_x + 597)) ] || fail "diagram over the main window"
[ $((dx + dw)) -le 1024 ] || fail "diagram beyond the screen"
[ "$dy" -eq "$win_y" ] || fail "diagram not level with the main window"
sleep 1
import -window root "$shots/2-diagram.png"
xdotool windowfocus --sync "$main"
xdotool key F2
sleep 0.3
[ -z "$(xdotool search --onlyvisible --name '^Diagram$' 2>/dev/null)" ] || fail "F2 did not close the diagram"

# "Färdväg för molekyl nr 1": the trail with its green end dot.
click $((win_x + 464 + 52)) $((win_y + 240 + 20))
sleep 0.5
import -window root "$shots/3-trajectory.png"
green=$(count_in_bild "$shots/3-trajectory.png" 008000)
[ "${green%.*}" -gt 20 ] || fail "no green end dot"

# "Indata": choose Helium with the keyboard and confirm: the flask turns upside down.
click $((win_x + 464 + 52)) $((win_y + 16 + 20))
dialog=$(wait_for_window "^Indata$") || fail "dialog did not appear"
sleep 0.3
xdotool windowfocus --sync "$dialog"
xdotool key --delay 80 Tab h Return
sleep 0.8
import -window root "$shots/4-helium.png"
for row in 17 20 22; do
    [ "$(pixel "$shots/4-helium.png" $((bild_x + 200)) $((bild_y + row)))" = "080808" ] ||
        fail "inverted base line not at row $row"
done

# A pupil types letters: the dialog stays, the program keeps running.
click $((win_x + 464 + 52)) $((win_y + 16 + 20))
dialog=$(wait_for_window "^Indata$") || fail "dialog did not reappear"
sleep 0.3
xdotool windowfocus --sync "$dialog"
xdotool key --delay 80 Tab Tab ctrl+a
xdotool type --delay 80 abc
xdotool key Return
sleep 0.8
import -window root "$shots/5-refused.png"
kill -0 "$app" || fail "the program ended on bad input"
[ -n "$(xdotool search --onlyvisible --name '^Indata$' 2>/dev/null)" ] || fail "dialog not shown"
main_visible=$(xdotool search --onlyvisible --name "Diffusion av en gas" 2>/dev/null || true)
[ -z "$main_visible" ] || fail "main window shown while the dialog is refused"

# Close the message, cancel the dialog with Esc, and end the program.
xdotool key Return
sleep 0.3
xdotool windowfocus --sync "$dialog"
xdotool key Escape
wait_for_window "Diffusion av en gas" >/dev/null || fail "main window did not come back"
sleep 0.3
click $((win_x + 448 + 68)) $((win_y + 584 + 24))
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
set +e
wait "$app"
status=$?
set -e
app=""
[ "$status" -eq 0 ] || fail "exit status $status"
