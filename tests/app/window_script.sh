#!/bin/sh
# The driver in the window: a script run without --headless, under an Xvfb started here, on the
# real clock. Its waits take real time, its answers and screenshot are those of the game.
# Exits 77 (skipped) without Xvfb.
# Usage: window_script.sh GAME
set -u
game=$1
[ -x /usr/bin/Xvfb ] || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display and writes its number once it is ready.
/usr/bin/Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 77; }
cat >"$work/window.script" <<SCRIPT
# The preloader counts real frames: the title page comes after real seconds.
wait 3500
expect page = playPage
tap play_btn
wait 300
expect page = levelpage
shot $work/levels.png
SCRIPT
start=$(date +%s%N)
DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy "$game" --seed 1 --data "$work" --script "$work/window.script"
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 0 ] || { echo "exit status $status"; exit 1; }
[ "$elapsed_ms" -ge 3800 ] || { echo "the waits took $elapsed_ms ms, less than the 3800 ms of real time asked for"; exit 1; }
[ -s "$work/levels.png" ] || { echo "no screenshot"; exit 1; }
echo "ran in $elapsed_ms ms"
