#!/usr/bin/env bash
# Starts the real program on the X display that it is given, and drives it with real key and mouse events.
# Usage: xvfb-run desktop_test.sh PROGRAM
set -euo pipefail

program=$1
data=$(mktemp -d)
refusal=$(mktemp)
trap 'kill "${game:-}" "${copy:-}" 2>/dev/null || true; rm -rf "$data" "$refusal"' EXIT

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

# A second copy on the same folder says why it cannot start, in a window that goes with it when it is ended: the
# processes that show the window are the ones beyond the two copies that run on the folder.
others_on_folder() { pgrep -f -- "--data-dir $data" | grep -vxF -e "$game" -e "$copy" || true; }
has_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
"$program" --size 400x300 --data-dir "$data" 2>"$refusal" &
copy=$!
deadline=$((SECONDS + 60))
until [[ -n $(others_on_folder) ]] || has_ended "$copy"; do
    ((SECONDS < deadline)) || fail "The second copy neither showed why it cannot start nor ended"
done
windows=$(others_on_folder)
# The X server shows the window with its bitmap fonts, which the tests' packages include.
[[ -n $windows ]] || fail "The second copy showed no window: $(cat "$refusal")"
kill -TERM "$copy" 2>/dev/null || true
wait "$copy" || true
grep -qF "already running" "$refusal" || fail "The second copy said: $(cat "$refusal")"
deadline=$((SECONDS + 60))
for process in $windows; do
    until has_ended "$process"; do
        ((SECONDS < deadline)) || fail "The window of the second copy stayed after it was ended"
    done
done

kill -TERM "$game"
wait "$game" || fail "The game did not end cleanly when asked to"
