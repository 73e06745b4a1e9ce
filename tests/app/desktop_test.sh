#!/usr/bin/env bash
# Starts the real program on the X display that it is given, and drives it with real key and mouse events.
# Usage: xvfb-run desktop_test.sh PROGRAM
set -euo pipefail

program=$1
data=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1" >&2
    cat "$data/reefspin.log" >&2
    exit 1
}

# Repeats an action until the log shows that it has arrived.
act_until_logged() {
    local line=$1 deadline=$((SECONDS + 60))
    shift
    until grep -qsF "$line" "$data/reefspin.log"; do
        ((SECONDS < deadline)) || fail "The game never logged: $line"
        xdotool "$@"
    done
}

if complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$program" --data-dir "$data" 2>&1); then
    fail "The game ran without a display"
fi
[[ $complaint == *"no display"* ]] || fail "Without a display the game said: $complaint"

SDL_VIDEODRIVER=x11 "$program" --scene "$(dirname "$0")/desktop_scene.yaml" --size 400x300 --data-dir "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reefspin$')

act_until_logged "Button1 down" windowfocus "$window" key space

# Where the button lies only once the window has grown, and only if y is turned the right way up.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 620 460
act_until_logged "Button5 down" mousemove --window "$window" 600 440 click 1
act_until_logged "Timer.timeStartEvent" mousemove --window "$window" 20 20 click 1 type marlin

kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly when asked to"
