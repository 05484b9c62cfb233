#!/bin/sh
# A walkthrough, then a second run of the game on the same data folder that reads back what the
# first stored. Usage: stored_run.sh GAME FIRST_SCRIPT SECOND_SCRIPT
set -eu
game=$1; first=$2; second=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --seed 1 --data "$data" --script "$first" > /dev/null
"$game" --headless --seed 1 --data "$data" --script "$second"
