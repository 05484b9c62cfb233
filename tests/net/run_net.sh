#!/usr/bin/env bash
# Runs one driver script of the game against a content server of its own: nginx on 127.0.0.1,
# started for this run and stopped after it, serving the packages the build made.
#   run_net.sh GAME SCRIPT [extra game arguments for the first run]
# Lines of SCRIPT starting "#@" set the scene:
#   #@ serve normal|tampered|missing|oversized   what lies at games/brelloquin/level10
#   #@ mode normal|close|slow:RATE               how the server answers (content_server.sh)
#   #@ fetches PATH N                            the server saw PATH requested N times
#   #@ then SCRIPT2                              run next on the same data folder (a restart)
#   #@ exits_within_ms MS                        the game's whole run took at most MS ms
set -euo pipefail
game=$1; script=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
packages=$(cd "$(dirname "$game")" && pwd)/content
[ -d "$packages/games" ] || { echo "no packages in $packages (build the content target)"; exit 1; }

directive() { sed -n "s/^#@ $1 //p" "$script"; }
serve=$(directive serve); serve=${serve:-normal}
mode=$(directive mode); mode=${mode:-normal}

work=$(mktemp -d)
cleanup() { "$here/../../content/content_server.sh" stop "$work/server" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
mkdir -p "$work/data"
cp -r "$packages" "$work/root"
level10=$work/root/games/brelloquin/level10
case $serve in
  normal) ;;
  tampered)  # one byte changed: the last, a newline, becomes a space
    size=$(stat -c %s "$level10")
    printf ' ' | dd of="$level10" bs=1 seek=$((size - 1)) conv=notrunc status=none ;;
  missing) rm "$level10" ;;
  oversized) head -c $((17 * 1024 * 1024)) /dev/zero >"$level10" ;;
  *) echo "unknown serve '$serve'"; exit 2 ;;
esac

url=$("$here/../../content/content_server.sh" start "$work/root" "$work/server" "$mode")
status=0
started=$(date +%s%N)
"$game" --headless --seed 1 --data "$work/data" --content-server "$url" --script "$script" "$@" || status=$?
took=$((($(date +%s%N) - started) / 1000000))
[ $status -eq 0 ] || exit $status
limit=$(directive exits_within_ms)
if [ -n "$limit" ] && [ "$took" -gt "$limit" ]; then echo "the game took $took ms to run and quit, more than $limit"; exit 1; fi

while read -r path count; do
  [ -n "$path" ] || continue
  seen=$(grep -c "^$path " "$work/server/access.log" || true)
  if [ "$seen" != "$count" ]; then
    echo "the server saw $path requested $seen times, expected $count:"; cat "$work/server/access.log"; exit 1
  fi
done < <(directive fetches)

while read -r next; do
  [ -n "$next" ] || continue
  "$game" --headless --seed 2 --data "$work/data" --content-server "$url" --script "$(dirname "$script")/$next"
done < <(directive then)
