#!/bin/sh
# Runs a script headless and checks the exit status and the last answer.
# Usage: expect_run.sh STATUS LAST_LINE GAME SCRIPT  (GAME: the demo program, stage_demo, or the game)
set -u
want_status=$1; want_last=$2; game=$3; script=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$("$game" --headless --seed 1 --data "$data" --script "$script")
status=$?
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$out"
[ "$status" = "$want_status" ] || { echo "exit status $status, expected $want_status"; exit 1; }
[ "$last" = "$want_last" ] || { echo "last answer '$last', expected '$want_last'"; exit 1; }
