#!/bin/sh
# Two runs of the game on one data folder: the second must find what the first stored.
# Usage: persist_run.sh GAME STORE_SEED FIRST_SCRIPT SECOND_SCRIPT [KEY=VALUE]
# Before the first run STORE_SEED leaves the store of an earlier session, by default one that
# opened tiles 1 and 2, so that the first run's escape visibly raises selectCnt.
set -eu
game=$1; seed=$2; first=$3; second=$4; earlier=${5:-selectCnt=2}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$seed" "$data" "$earlier"
"$game" --headless --seed 1 --data "$data" --script "$first" > /dev/null
"$game" --headless --seed 2 --data "$data" --script "$second"
# The store was taken as it was each time, never set aside as damaged.
if ls "$data" | grep -q corrupt; then echo "the store was set aside: $(ls "$data")"; exit 1; fi
