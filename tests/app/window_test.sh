#!/usr/bin/env bash
# Drives the real window as a user would, on a virtual display of its own and without sound.
source "$(dirname "$0")/common.sh"

# Every wait below has a bound, and a failure names the step that did not finish.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true within 30 s: $*"
}
# An X client may wait on the server or the window manager: ten seconds at most.
within_10s() { timeout --kill-after=2 10 "$@"; }
briefly() { within_10s "$@" || fail "failed with status $?, or did not finish within 10 s: $*"; }
# The game's status once it has ended, which it must within 20 s of being asked to.
ended() {
    for _ in {1..200}; do
        kill -0 "$game" 2>/dev/null || {
            wait "$game"
            return
        }
        sleep 0.1
    done
    fail "still running 20 s after $1"
}

find_window() { window=$(within_10s xdotool search --onlyvisible --name '^Lumora$'); }
start() {
    "${lumora_run[@]}" "$@" &
    game=$!
    eventually find_window
}
close() {
    briefly xdotool windowactivate --sync "$window" key alt+F4
    ended "alt+F4" || fail "closing the window gave status $?"
}
look() { within_10s import -silent -window "$window" ppm:- | convert ppm:- -depth 8 -format "$1" info:; }
shows() { [[ $(look "%[hex:p{$1,$2}]") == $3* ]]; }
has_size() { [[ $(look %wx%h) == "$1" ]]; }
shows_a_picture() { (($(look %k) > 500)); }
# Less than a fifth of the sleeps that 60 frames would take, and next to no work.
is_asleep() {
    local before after
    activity() { awk '/^voluntary_ctxt/ { n += $2 } NF > 40 { n += $14 + $15 } END { print n }' /proc/$game/{status,stat}; }
    before=$(activity) && sleep 1 && after=$(activity) && ((after - before < 12))
}

# The server says which display it took once it is ready for clients, so no number is guessed and no signal can be
# missed while starting it.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
eventually test -s "$work/display"
export DISPLAY=:$(<"$work/display")
openbox --sm-disable --startup "touch $work/managed" 2>/dev/null &
eventually test -e "$work/managed"

# The game itself opens in a window that fits the display, and draws.
start --data-dir "$work/chosen"
has_size 405x720 || fail "the window is $(look %wx%h)"
eventually shows_a_picture
close
grep -q "without sound" "$work/chosen/lumora.log" || fail "no log in the chosen folder"
! grep critical "$work/chosen/lumora.log" || fail "the game logged a fault"

# The rest needs colours that can be foretold.
timeout 120 "$build/bin/lumora-bake" --content "$here/content" --pack "$pack" --cache "$work/cache" || fail "baking the test content"
start --size 300x600
eventually shows 290 10 FF0000
shows 10 590 0000FF || fail "the background is missing"

briefly xdotool windowsize "$window" 900 400
eventually shows 590 10 FF0000
shows 610 10 3A2030 && shows 290 390 3A2030 && shows 310 390 0000FF || fail "no bars in a wide window"

briefly xdotool windowminimize --sync "$window"
eventually is_asleep
briefly xdotool windowactivate --sync "$window"
eventually shows 590 10 FF0000

briefly xdotool mousemove --window "$window" 580 380 click 1 mousemove --window "$window" 580 20 click 3 sleep 0.5
shows 310 390 0000FF || fail "a press beside the button, or with the right button, counted"
briefly xdotool click 1
eventually shows 310 390 00FF00
close
[[ -f $XDG_DATA_HOME/lumora/lumora.log ]] || fail "no log in the default folder"

start --fullscreen
eventually has_size 1280x800
kill -TERM "$game"
ended SIGTERM || fail "being asked to end gave status $?"
