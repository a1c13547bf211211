# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the desktop checks: an X server of their own, a window manager, a session bus, the
# program, and ways to find and read its windows. Source it; every process it starts is ended
# when the check exits.
# shellcheck shell=bash

set -euo pipefail

work=$(mktemp -d)
started=()
# Ends everything started so far, the display last.
stop_all() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    started=()
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "$(basename "$0"): $*" >&2
    if [[ -n ${program_pid:-} ]] && ! kill -0 "$program_pid" 2>/dev/null; then
        echo "  the program has ended" >&2
    fi
    if [[ -s $work/program.log ]]; then
        echo "  it said:" >&2
        tail -n 20 "$work/program.log" | sed 's/^/    /' >&2
    fi
    exit 1
}

# Waits for a command to succeed, for up to 20 seconds: a loaded machine can be slow to start an
# X server, a window manager or the program.
wait_until() {
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# start_display WIDTHxHEIGHT: an Xvfb of its own on a free display, exported as DISPLAY.
start_display() {
    local number
    exec {xvfb_fd}< <(exec Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>/dev/null)
    started+=($!)
    read -r -t 10 number <&"$xvfb_fd" || fail "Xvfb did not start"
    export DISPLAY=:$number
}

# start_window_manager none|openbox|icewm: waits until it manages the screen.
start_window_manager() {
    case $1 in
        none) return 0 ;;
        openbox) openbox --config-file /dev/null >/dev/null 2>&1 & ;;
        icewm) HOME=$work icewm >/dev/null 2>&1 & ;;
        *) fail "unknown window manager $1" ;;
    esac
    started+=($!)
    wait_until sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "$1 did not start"
    # icewm's taskbar reserves its strip of the screen once it is up.
    [[ $1 != icewm ]] || wait_until panel_reserved || fail "icewm's taskbar did not appear"
}

# screen_size: "WIDTH HEIGHT" of the whole screen.
screen_size() {
    xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# work_area: "X Y WIDTH HEIGHT" that the window manager leaves to windows; the whole screen
# where there is none.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' |
        cut -d, -f1-4 | tr -d ,)
    if [[ -n $area ]]; then echo "$area"; else echo "0 0 $(screen_size)"; fi
}

panel_reserved() {
    local height screen_height _
    read -r _ _ _ height < <(work_area)
    read -r _ screen_height < <(screen_size)
    ((height < screen_height))
}

# frame_extents WINDOW: "LEFT RIGHT TOP BOTTOM" of the window manager's frame; zeros without one.
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# start_session_bus: a private session bus, as a desktop session has one.
start_session_bus() {
    local address pid
    { read -r address; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    started+=("$pid")
    export DBUS_SESSION_BUS_ADDRESS=$address
}

# start_program PROGRAM [ARGUMENTS...]: in the background, its pid in $program_pid.
start_program() {
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime "$@" 2>>"$work/program.log" &
    program_pid=$!
    started+=("$program_pid")
}

# find_window NAME: the id of a shown window with that title, in $window.
find_window() {
    window=
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [[ -n $window ]] && return 0
        sleep 0.05
    done
    fail "no window '$1' appeared"
}

# find_main_window: the program's window, in $main.
find_main_window() {
    find_window 'Ведознай'
    main=$window
}

# window_count NAME: how many shown windows have that title.
window_count() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# inner_geometry WINDOW: "X Y WIDTH HEIGHT" of its inner area on the screen.
inner_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
map_state() {
    xwininfo -id "$1" | awk '/Map State/ {print $3}'
}

# click X Y: a left click at that place of the program's inner area.
click() {
    local x y _
    read -r x y _ < <(inner_geometry "$main")
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
    sleep 0.1
}

# The pupil's moves, by mouse, at the places of the window's controls.
press_start() { click 290 345; }
answer_top() { click 60 164; }
press_check() { click 88 345; }
press_next() { click 292 345; }
press_exit() { click 496 345; }

no_window() {
    [[ $(window_count "$1") -eq 0 ]]
}

# finish_test POSITION: from an accepted answer at that position, answers every later question,
# and leaves through the notice for the teacher, dismissed with Return.
finish_test() {
    local position
    for ((position = $1 + 1; position <= 14; position++)); do
        press_next
        answer_top
        press_check
    done
    press_exit
    find_window 'Внимание!'
    xdotool key Return
    wait_until no_window 'Внимание!' || fail "the notice for the teacher stayed open"
    press_exit
}
