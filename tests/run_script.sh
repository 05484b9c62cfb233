#!/bin/sh
# Runs one walkthrough script headless on a fresh, private data folder.
# Usage: run_script.sh GAME SCRIPT [extra game arguments]  (a --seed among them overrides the 1)
set -eu
game=$1; script=$2; shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
exec_status=0
"$game" --headless --seed 1 --data "$data" --script "$script" "$@" || exec_status=$?
exit $exec_status
