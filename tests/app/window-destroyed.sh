#!/usr/bin/env bash
# The game's window destroyed under it (as `xdotool windowclose` and some desktops do) on an X server of its own:
# the game quits as it does for the close button, saving its preferences, with exit code 0.
# usage: window-destroyed.sh GAME WORK_DIR
set -u
game=$1; work=$2
rm -rf "$work"; mkdir -p "$work/data"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 & xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display") SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
"$game" --scene GamePlay --data-dir "$work/data" >"$work/game.log" 2>&1 & pid=$!
win=""
for _ in $(seq 300); do win=$(xdotool search --pid "$pid" 2>/dev/null | tail -1); [ -n "$win" ] && break; sleep 0.1; done
[ -n "$win" ] || { echo "no window"; cat "$work/game.log"; exit 1; }
sleep 3  # a few frames of play
xdotool windowclose "$win"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "still running 30 s after its window was destroyed"; kill "$pid"; exit 1; fi
wait "$pid"; code=$?
cat "$work/game.log" | grep -v "no receiver"
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
grep -q "The window was destroyed: quitting" "$work/game.log" || { echo "the loss was not seen"; exit 1; }
[ -s "$work/data/prefs.sqlite" ] || { echo "nothing saved"; exit 1; }
echo "quit cleanly and saved"
