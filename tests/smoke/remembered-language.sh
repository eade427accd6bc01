#!/usr/bin/env bash
# The language chosen in "Om Vindeka" holds at the next start: the real program started under
# a private Xvfb with a remembered choice in its settings (a config home of its own each time)
# must open its main window in that language, over the user's, and under --lang's when given.
# Usage: remembered-language.sh PATH_TO_VINDEKA LOG_FOLDER
set -euo pipefail
program=$1
logs=$2
mkdir -p "$logs"
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/private-xvfb.sh
source "$here/../../tools/private-xvfb.sh"
# shellcheck source=../support/real-program.sh
source "$here/../support/real-program.sh"
limit=20 # seconds for the window to appear
app=""
trap end_program_and_display EXIT
start_private_xvfb 1024x768x24 "$logs/xvfb.log" || fail "no X server"
unset QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# The main window's title in each language, as po/ has it.
declare -A title=(
    [sv]="Diffusion av en gas från en E-kolv"
    [en]="Diffusion of a gas from an Erlenmeyer flask"
    [fi]="Kaasun diffuusio E-pullosta"
    [ar]="انتشار غاز من دورق مخروطي"
)
main_title() {
    local id
    id=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1)
    [ -n "$id" ] && xdotool getwindowname "$id"
}
titled() { [ "$(main_title)" = "$1" ]; }

# remembered choice, the user's language, the language the window must show, options
checks=(
    "en sv en"
    "ar en ar"
    "fi ar fi"
    "fi en sv --lang sv"
    "xx en en"
)
for check in "${checks[@]}"; do
    read -r remembered user expected options <<<"$check"
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME
    mkdir -p "$XDG_CONFIG_HOME/Vindeka"
    printf '[General]\nlanguage=%s\n' "$remembered" >"$XDG_CONFIG_HOME/Vindeka/Vindeka.conf"
    program_log=$logs/program-$remembered-$user.log
    read -r -a args <<<"${options:-}"
    LANGUAGE=$user "$program" "${args[@]}" >"$program_log" 2>&1 &
    app=$!
    if ! poll titled "${title[$expected]}"; then
        fail "remembered $remembered, user's language $user, ${args[*]:-no option}: the window" \
            "reads \"$(main_title)\", not \"${title[$expected]}\""
    fi
    echo "remembered $remembered, user's language $user, ${args[*]:-no option}: ${title[$expected]}"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
    rm -rf "$XDG_CONFIG_HOME"
done
