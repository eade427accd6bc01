#!/usr/bin/env bash
# Starts vindeka under a private Xvfb (no window manager, so the window lands exactly where it
# asks), clicks and types like a user, and checks what the screen shows. Every check polls for
# its condition up to a generous limit, so a slow machine passes and a broken program fails.
# Usage: smoke.sh PATH_TO_VINDEKA SHOT_FOLDER [LOCALE MAIN_TITLE DIALOG_TITLE]
# The locale (C.UTF-8 unless given) chooses the program's language; the two titles are those of
# the main window and the dialog in that language, by which the script finds them.
set -euo pipefail
program=$1
shots=$2
locale=${3:-C.UTF-8}
main_title=${4:-Diffusion av en gas}
dialog_title=${5:-Indata}
mkdir -p "$shots"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
# shellcheck source=../support/real-program.sh
source "$here/../support/real-program.sh"

# The main window's client area starts at (33, 23) px; Bild's client area 17 px further in.
win_x=33
win_y=23
bild_x=$((win_x + 17))
bild_y=$((win_y + 17))
limit=20 # seconds for any one condition
program_log=$shots/program.log

app=""
trap end_program_and_display EXIT
start_private_xvfb 1024x768x24 "$shots/xvfb.log" || fail "no X server"
echo "Xvfb on $DISPLAY, ready after $xvfb_waited"

unset QT_QPA_PLATFORM
export LANG=$locale LC_ALL=$locale
"$program" >"$program_log" 2>&1 &
app=$!

visible() { [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; }
hidden() { ! visible "$1"; }
window_id() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
click() { xdotool mousemove "$1" "$2" click 1; }
shoot() { import -window root "$shots/$1.png"; }
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info:; }
# How many pixels of Bild's client area have the colour (hex RRGGBB) in a screenshot.
count_in_bild() {
    convert "$shots/$1.png" -crop "415x615+$bild_x+$bild_y" +repage -fill black +opaque "#$2" \
        -fill white -opaque "#$2" -format "%[fx:mean*w*h]" info: | cut -d. -f1
}
# A fingerprint of what Bild's client area shows now.
bild_now() {
    import -window root -crop "415x615+$bild_x+$bild_y" rgb:- 2>/dev/null | md5sum | cut -c1-32
}
# Bild shows something other than the fingerprint in $1.
bild_differs_from() { [ "$(bild_now)" != "$1" ]; }
# Bild shows the same picture twice, 0.3 s apart (many clock ticks).
bild_still() {
    local a
    a=$(bild_now)
    sleep 0.3
    [ "$(bild_now)" = "$a" ]
}
shot_has_colour() { # shot name, colour, least count
    shoot "$1"
    [ "$(count_in_bild "$1" "$2")" -gt "$3" ]
}
shot_pixel_is() { # shot name, x, y, colour
    shoot "$1"
    [ "$(pixel "$1" "$2" "$3")" = "$4" ]
}

poll visible "$main_title" || fail "main window did not appear"
main=$(window_id "$main_title")
poll shot_pixel_is 1-start $((bild_x + 190)) $((bild_y + 100)) 080808 ||
    fail "flask picture not in place"

# " Starta": molecules of both colours appear inside Bild, and the picture keeps changing.
still=$(bild_now)
click $((win_x + 464 + 52)) $((win_y + 72 + 20))
poll bild_differs_from "$still" || fail "Bild did not change after Starta"
poll shot_has_colour 2-running FF0000 200 || fail "no light-red molecules"
poll shot_has_colour 2-running 0000FF 200 || fail "no light-blue molecules"
echo "light red pixels: $(count_in_bild 2-running FF0000)," \
    "light blue pixels: $(count_in_bild 2-running 0000FF)"
for round in 1 2 3; do
    before=$(bild_now)
    poll bild_differs_from "$before" || fail "Bild stopped changing while running (round $round)"
done

# "Paus": the picture stops changing.
click $((win_x + 464 + 52)) $((win_y + 128 + 20))
poll bild_still || fail "Bild kept changing after Paus"

# "Fortsätt": it changes again.
paused=$(bild_now)
click $((win_x + 464 + 52)) $((win_y + 184 + 20))
poll bild_differs_from "$paused" || fail "Bild did not change after Fortsätt"

# F2: the diagram opens beside the main window (narrowed to the 1024 px screen, not over the
# main window) and closes again.
xdotool windowfocus --sync "$main"
xdotool key F2
poll visible "^Diagram$" || fail "F2 did not open the diagram"
diagram=$(window_id "^Diagram$")
# Where the diagram stands: "x y width" from the X server.
diagram_geometry() {
    xwininfo -id "$diagram" 2>/dev/null |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} END{print x, y, w}'
}
# Beside the main window (narrowed to the 1024 px screen, not over the main window), level
# with it, and within the screen; the window may still be on its way there.
diagram_placed() {
    read -r dx dy dw < <(diagram_geometry)
    [ -n "$dw" ] && [ "$dx" -ge $((win_x + 597)) ] && [ $((dx + dw)) -le 1024 ] &&
        [ "$dy" -eq "$win_y" ]
}
if ! poll diagram_placed; then
    read -r dx dy dw < <(diagram_geometry)
    [ -n "$dw" ] || fail "the diagram's place could not be read"
    echo "diagram at ($dx, $dy), $dw px wide"
    [ "$dx" -ge $((win_x + 597)) ] || fail "diagram over the main window"
    [ $((dx + dw)) -le 1024 ] || fail "diagram beyond the screen"
    fail "diagram not level with the main window"
fi
echo "diagram at ($dx, $dy), $dw px wide"
shoot 2-diagram
xdotool windowfocus --sync "$main"
xdotool key F2
poll hidden "^Diagram$" || fail "F2 did not close the diagram"

# "Färdväg för molekyl nr 1": the picture stops and the trail shows, with its yellow-and-blue
# cross at the start or its green end dot. One of them may not show, as drawn: the dot lies
# under the "start" label when the path ends just right of its start, or above the picture when
# the molecule is up in the air, and a dot at the start covers the cross. (The golden pictures
# check the dot's own pixels.)
trail_shows() {
    shoot 3-trajectory
    [ "$(count_in_bild 3-trajectory 008000)" -gt 20 ] ||
        [ "$(count_in_bild 3-trajectory FFFF00)" -gt 20 ]
}
click $((win_x + 464 + 52)) $((win_y + 240 + 20))
poll trail_shows || fail "no trajectory: neither its cross nor its end dot shows"
echo "trajectory: $(count_in_bild 3-trajectory FFFF00) yellow pixels," \
    "$(count_in_bild 3-trajectory 008000) green"
poll bild_still || fail "Bild kept changing after the trajectory"

# "Indata": choose a gas lighter than air with the keyboard ("h": Helium, or in English Hydrogen,
# the next name with an h after Carbon dioxide) and confirm: the flask turns upside down.
click $((win_x + 464 + 52)) $((win_y + 16 + 20))
poll visible "^$dialog_title\$" || fail "dialog did not appear"
dialog=$(window_id "^$dialog_title\$")
xdotool windowfocus --sync "$dialog"
xdotool key --delay 80 Tab h Return
poll visible "$main_title" || fail "main window did not come back after OK"
for row in 17 20 22; do
    poll shot_pixel_is 4-helium $((bild_x + 200)) $((bild_y + row)) 080808 ||
        fail "inverted base line not at row $row"
done

# A pupil types letters: the dialog stays, the program keeps running.
click $((win_x + 464 + 52)) $((win_y + 16 + 20))
poll visible "^$dialog_title\$" || fail "dialog did not reappear"
dialog=$(window_id "^$dialog_title\$")
xdotool windowfocus --sync "$dialog"
xdotool key --delay 80 Tab Tab ctrl+a
xdotool type --delay 80 abc
xdotool key Return
# The refusal is a message box titled like the dialog: two windows of that name.
two_indata() { [ "$(xdotool search --onlyvisible --name "^$dialog_title\$" 2>/dev/null | wc -l)" -ge 2 ]; }
poll two_indata || fail "no message for letters in a number field"
shoot 5-refused
kill -0 "$app" || fail "the program ended on bad input"
poll hidden "$main_title" || fail "main window shown while the dialog is refused"

# Close the message, cancel the dialog with Esc, and end the program.
xdotool key Return
one_indata() { [ "$(xdotool search --onlyvisible --name "^$dialog_title\$" 2>/dev/null | wc -l)" -eq 1 ]; }
poll one_indata || fail "the message did not close"
xdotool windowfocus --sync "$dialog"
xdotool key Escape
poll visible "$main_title" || fail "main window did not come back"
poll hidden "^$dialog_title\$" || fail "Esc did not close the dialog"
click $((win_x + 448 + 68)) $((win_y + 584 + 24))
expect_program_ended
echo "smoke test passed"
