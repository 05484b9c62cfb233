#!/bin/sh
# Two runs of the game on one data folder: the second must find what the first left.
# Usage: persist_run.sh GAME STORE_SEED SCRIPT1 SCRIPT2
# Between the runs STORE_SEED writes the progress of an escaped level 3 (what its exit stores),
# standing in for play until a level can be escaped from a script.
set -eu
game=$1; seed=$2; first=$3; second=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --seed 1 --data "$data" --script "$first"
"$seed" "$data" selectCnt=4 gameScore3=8333 timeCount3=600 timeCount5=40
"$game" --headless --seed 2 --data "$data" --script "$second"
# The store of the first run was taken as it was, never set aside as damaged.
if ls "$data" | grep -q corrupt; then echo "the store was set aside: $(ls "$data")"; exit 1; fi
