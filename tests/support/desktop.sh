# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The one harness for everything that runs the program on a real display: the desktop checks,
# the screenshots, the package check and the benchmarks. It starts an X server of their own
# (which outlives its clients: -noreset), a window manager, a session bus and the program, ends
# each by its PID, and drives and reads the program's window at the places the design table
# gives. Source it; everything it starts is ended when the sourcing script exits.
# shellcheck shell=bash

set -euo pipefail

harness_dir=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=tests/support/design-places.sh
source "$harness_dir/design-places.sh"

work=$(mktemp -d)
started=()
program_pid=
# How long a wait may take: a loaded machine can be slow to start an X server, a window manager
# or the program.
await_seconds=${AWAIT_SECONDS:-20}

# stop PID: ends that process, by force if it does not end in five seconds, and reaps it.
stop() {
    local deadline=$((SECONDS + 5))
    kill "$1" 2>/dev/null || return 0
    while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.02
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Ends everything started so far, newest first, so the display goes last.
stop_all() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        stop "${started[i]}"
    done
    started=()
    program_pid=
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
    echo "$(basename "$0"): $*" >&2
    if [[ -n $program_pid ]] && ended "$program_pid" >/dev/null; then
        echo "  the program has ended" >&2
    fi
    if [[ -s $work/program.log ]]; then
        echo "  it said:" >&2
        tail -n 20 "$work/program.log" | sed 's/^/    /' >&2
    fi
    exit 1
}

# A predicate's exit status when what it waits for can no longer come: grep and the X tools
# use 1 and 2 for "not yet".
cannot_come=111

# await WHAT COMMAND...: waits until the command succeeds. On time-out, or at once when the
# command exits with $cannot_come, it fails, naming what was awaited and what the command last
# printed, which is what it saw instead.
await() {
    local what=$1 seen status deadline=$((SECONDS + await_seconds))
    shift
    while :; do
        if seen=$("$@" 2>&1); then return 0; else status=$?; fi
        ((status != cannot_come)) || fail "gave up waiting for $what; saw: $seen"
        ((SECONDS < deadline)) || fail "timed out after $await_seconds s waiting for $what${seen:+; saw: $seen}"
        sleep 0.02
    done
}

# wait_for SECONDS COMMAND...: whether the command succeeds within that time; unlike await, a
# time-out is an answer (a point's failure, or a change that did not show), not the check's end.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    return 1
}

# start_display WIDTHxHEIGHT: an Xvfb of its own on a free display, exported as DISPLAY.
start_display() {
    local number
    exec {xvfb_fd}< <(exec Xvfb -displayfd 1 -noreset -screen 0 "$1x24" -nolisten tcp 2>/dev/null)
    started+=($!)
    read -r -t "$await_seconds" number <&"$xvfb_fd" || fail "Xvfb did not start"
    exec {xvfb_fd}<&-
    export DISPLAY=:$number
}

# managed PID: whether a window manager manages the screen; fails at once if process PID, the
# window manager, has ended.
managed() {
    if ended "$1" >/dev/null; then
        echo "it has ended: $(tail -n 5 "$work/window-manager.log" | tr '\n' ' ')"
        return "$cannot_come"
    fi
    xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id'
}

# start_watch LOG COMMAND...: runs a watcher in the background, its output and errors into LOG,
# which is made empty first: a wait that reads the log at once finds it, and its time-out shows
# what the watcher wrote rather than grep's word that there is no such file.
start_watch() {
    local log=$1
    shift
    : >"$log"
    "$@" >>"$log" 2>&1 &
    started+=($!)
}

# start_window_manager none|openbox|icewm: waits until it manages the screen.
start_window_manager() {
    case $1 in
        none) return 0 ;;
        # Openbox's settings as Debian installs them, whatever the user's. (Given an empty file,
        # it falls back to them too, but first opens a window of its own to say the file is
        # broken, which takes the keyboard.)
        openbox) openbox --config-file /etc/xdg/openbox/rc.xml >>"$work/window-manager.log" 2>&1 & ;;
        icewm) HOME=$work icewm >>"$work/window-manager.log" 2>&1 & ;;
        *) fail "unknown window manager $1" ;;
    esac
    started+=($!)
    await "$1 to manage the screen" managed "$!"
    # icewm's taskbar reserves its strip of the screen once it is up.
    [[ $1 != icewm ]] || await "icewm's taskbar to reserve its strip" panel_reserved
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
    echo "work area $(work_area) on a screen of $(screen_size)"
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

# start_program PROGRAM [ARGUMENTS...]: in the background, its pid in $program_pid. A wrapper
# such as strace or timeout may come first: the windows of its descendants are the program's.
start_program() {
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime "$@" 2>>"$work/program.log" &
    program_pid=$!
    started+=("$program_pid")
    main=
    window=
}

# descends_from PID ANCESTOR: whether the process is the ancestor or one of its descendants.
descends_from() {
    local pid=$1
    while ((pid > 1)); do
        ((pid == $2)) && return 0
        pid=$(awk '{print $4}' "/proc/$pid/stat" 2>/dev/null) || return 1
    done
    return 1
}

# program_windows NAME: the shown windows with that title that belong to the program started
# last, one id a line.
program_windows() {
    local id pid
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        pid=$(xdotool getwindowpid "$id" 2>/dev/null) || continue
        descends_from "$pid" "$program_pid" && echo "$id"
    done
    return 0
}

window_shown() {
    [[ -z $(program_windows "$1") ]] || return 0
    ! ended "$program_pid" >/dev/null || { echo "the program has ended"; return "$cannot_come"; }
    echo "no such window"
    return 1
}

# find_window NAME: the id of the program's shown window with that title, in $window. A window
# seen and then gone before its id is read (a box closing as it opens) is waited for again.
find_window() {
    [[ -n $program_pid ]] || fail "no program was started to look for '$1' in"
    window=
    local deadline=$((SECONDS + await_seconds))
    while [[ -z $window ]]; do
        ((SECONDS < deadline)) || fail "the window '$1' of process $program_pid came and went"
        await "the window '$1' of process $program_pid" window_shown "$1"
        window=$(program_windows "$1" | head -n 1)
    done
}

# find_main_window: the program's window, in $main.
find_main_window() {
    find_window 'Ведознай'
    main=$window
}

# active_is WINDOW: whether the window is the active one; the focused one where the window
# manager keeps no active window (or there is none). Prints what it saw.
active_is() {
    local active
    if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; then
        active=$(xdotool getactivewindow 2>/dev/null || true)
    else
        active=$(xdotool getwindowfocus 2>/dev/null || true)
    fi
    echo "the active window is '$active' ($(xdotool getwindowname "$active" 2>/dev/null || true))"
    [[ $active == "$1" ]]
}

# window_count NAME: how many shown windows on the display have that title, whoever owns them.
window_count() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

no_window() {
    local count
    count=$(window_count "$1")
    echo "$count windows '$1'"
    ((count == 0))
}

# inner_geometry WINDOW: "X Y WIDTH HEIGHT" of its inner area on the screen. (xwininfo given no
# id would wait for a click to choose a window.)
inner_geometry() {
    [[ -n $1 ]] || { echo "inner_geometry: no window" >&2; return 1; }
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
map_state() {
    [[ -n $1 ]] || { echo "map_state: no window" >&2; return 1; }
    xwininfo -id "$1" | awk '/Map State/ {print $3}'
}

# shoot_settled WINDOW FILE: a PNG of the window once its picture has stopped changing: two
# shots in a row, a tenth of a second apart, alike.
shoot_settled() {
    import -window "$1" "ppm:$work/settling.ppm"
    await "the picture of window $1 to settle" settled "$1"
    convert "ppm:$work/settling.ppm" "$2"
}

settled() {
    sleep 0.1
    import -window "$1" "ppm:$work/settled.ppm"
    cmp -s "$work/settling.ppm" "$work/settled.ppm" && return 0
    mv "$work/settled.ppm" "$work/settling.ppm"
    echo "it still changes"
    return 1
}

# pixels CONTROL: a digest of what the program's window shows at that control's place.
pixels() {
    local place
    place=place_$1
    read -r x y w h <<<"${!place}"
    import -window "$main" -crop "${w}x${h}+${x}+${y}" +repage rgb:- 2>/dev/null | md5sum
}

changed_from() {
    [[ $(pixels "$1") != "$2" ]] || { echo "$1 still shows what it showed"; return 1; }
}

# click_at X Y: a left click at that place of the window's inner area.
click_at() {
    local left top _
    read -r left top _ < <(inner_geometry "$main")
    xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

# click CONTROL [CHANGED]: a left click in the middle of that control's place; on an answer
# (top_answer: the one shown at the top), on its round mark at the left, as an answer takes only
# clicks on its mark and its text. With CHANGED, waits until the window shows something else at
# that control's place: the click has had its effect.
click() {
    local place x y w h before
    place=place_$1
    read -r x y w h <<<"${!place}"
    [[ $1 != top_answer && $1 != Option* ]] || w=$h
    [[ -z ${2:-} ]] || before=$(pixels "$2")
    click_at $((x + w / 2)) $((y + h / 2))
    [[ -z ${2:-} ]] || await "a click on $1 to change $2" changed_from "$2" "$before"
}

# The pupil's moves, by mouse, each seen to take effect: Start shows the first position, a
# chosen answer is marked, an accepted Check writes the status line, Next shows the next
# position.
press_start() { click Command1 Label6; }
answer_top() { click top_answer top_answer; }
press_check() { click Command2 Label7; }
press_next() { click Command4 Label6; }
# Check with no answer chosen, and Exit at the end: each opens a message box.
press_check_unanswered() { click Command2; find_window 'Внимание!'; }
press_exit() { click Command3; }

# ended PID: whether the process has ended; an ended child not yet waited for has ended too.
ended() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
    [[ $state == Z ]] || { echo "process $1 still runs (state $state)"; return 1; }
}

program_ended() {
    ended "$program_pid"
}

# finish_test POSITION: from an accepted answer at that position, answers every later question,
# leaves through the notice for the teacher, dismissed with Return, and waits for the program to
# end at the last Exit.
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
    await "the notice for the teacher to close" no_window 'Внимание!'
    press_exit
    await "the program to end at the last Exit" program_ended
}
