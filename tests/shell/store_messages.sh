#!/bin/sh
# The progress store's problems reach standard error once each, through the real game.
# Usage: store_messages.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

run() {  # DATA: the game started on DATA and quit at once; its standard error in $work/err
  echo quit | "$game" --headless --seed 1 --data "$1" >/dev/null 2>"$work/err"
}
once() {  # SCENE TEXT
  seen=$(grep -c "$2" "$work/err")
  if [ "$seen" != 1 ]; then
    echo "$1: \"$2\" printed $seen times, not once:"; cat "$work/err"; status=1
  fi
}

mkdir "$work/damaged"
printf 'selectCnt=12\n' >"$work/damaged/Veskar.sqlite"
run "$work/damaged"
once "a damaged file" "moved it aside"

mkdir "$work/unreadable"
run "$work/unreadable"  # makes a sound store
mkdir "$work/unreadable/Veskar.sqlite-journal"
run "$work/unreadable"
once "a journal's name taken by a folder" "progress will not be saved"

exit $status
