#!/usr/bin/env bash
# A content server for rooms 10 and 11: Debian's nginx run as our own process on 127.0.0.1 only,
# with its config, pid, logs and temp files in a private folder (nothing under /etc or /var).
#
#   content_server.sh start ROOT STATE [MODE]   start in the background; prints the base URL
#   content_server.sh stop STATE                stop the server started with STATE
#   content_server.sh serve ROOT [PORT]         run in the foreground until interrupted
#   content_server.sh run ROOT MODE -- CMD...   start, run CMD with "--content-server URL"
#                                               appended, stop; STATE is kept in $NET_STATE if set
#
# MODE: "normal"; "close" (the connection is closed without an answer); "slow:RATE" (answers at
# RATE bytes per second, e.g. slow:2k). Each request is one line of STATE/access.log:
# "URI STATUS BYTES".
set -euo pipefail

NGINX=${NGINX:-/usr/sbin/nginx}

die() { echo "content_server: $*" >&2; exit 1; }

write_config() {  # ROOT STATE PORT MODE FOREGROUND_LOG
  local root=$1 state=$2 port=$3 mode=$4 extra=""
  case $mode in
    normal) ;;
    close) extra="return 444;" ;;
    slow:*) extra="limit_rate_after 0; limit_rate ${mode#slow:};" ;;
    *) die "unknown mode '$mode'" ;;
  esac
  mkdir -p "$state/tmp"
  cat >"$state/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $state/nginx.pid;
error_log $state/error.log warn;
events { worker_connections 64; }
http {
  log_format roomescape '\$request_uri \$status \$body_bytes_sent';
  access_log $state/access.log roomescape;
  client_body_temp_path $state/tmp/body;
  proxy_temp_path $state/tmp/proxy;
  fastcgi_temp_path $state/tmp/fastcgi;
  uwsgi_temp_path $state/tmp/uwsgi;
  scgi_temp_path $state/tmp/scgi;
  default_type application/octet-stream;
  sendfile off;
  server {
    listen 127.0.0.1:$port;
    server_name localhost;
    root $root;
    location / { $extra }
  }
}
CONF
}

port_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Starts nginx in the background on a free port; sets PORT and PID.
start_server() {  # ROOT STATE MODE [FIXED_PORT]
  local root state=$2 mode=$3 fixed=${4:-} tries
  root=$(cd "$1" && pwd) || die "no folder $1"
  mkdir -p "$state"; state=$(cd "$state" && pwd)
  for tries in $(seq 1 20); do
    PORT=${fixed:-$((20000 + (RANDOM * 32768 + RANDOM) % 40000))}
    port_answers "$PORT" && { [ -n "$fixed" ] && die "port $PORT is taken"; continue; }
    write_config "$root" "$state" "$PORT" "$mode"
    : >"$state/error.log"
    "$NGINX" -p "$state" -c "$state/nginx.conf" -e "$state/error.log" </dev/null >>"$state/nginx.out" 2>&1 &
    PID=$!
    for _ in $(seq 1 100); do
      if ! kill -0 "$PID" 2>/dev/null; then break; fi
      if port_answers "$PORT"; then echo "$PID" >"$state/server.pid"; echo "$PORT" >"$state/port"; return 0; fi
      sleep 0.05
    done
    kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true
    grep -q "Address already in use" "$state/error.log" && [ -z "$fixed" ] && continue
    cat "$state/error.log" >&2; die "nginx did not start"
  done
  die "no free port found"
}

stop_server() {  # STATE
  local pid
  [ -f "$1/server.pid" ] || return 0
  pid=$(cat "$1/server.pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  rm -f "$1/server.pid"
}

cmd=${1:-}; shift || true
case $cmd in
  start)
    [ $# -ge 2 ] || die "usage: start ROOT STATE [MODE]"
    start_server "$1" "$2" "${3:-normal}"
    echo "http://127.0.0.1:$PORT/" ;;
  stop)
    [ $# -eq 1 ] || die "usage: stop STATE"
    stop_server "$1" ;;
  serve)
    [ $# -ge 1 ] || die "usage: serve ROOT [PORT]"
    state=$(mktemp -d)
    trap 'stop_server "$state"; rm -rf "$state"' EXIT INT TERM
    start_server "$1" "$state" normal "${2:-}"
    echo "serving $(cd "$1" && pwd) at http://127.0.0.1:$PORT/ (Ctrl-C stops)"
    echo "  play against it: roomescape --content-server http://127.0.0.1:$PORT/"
    wait "$PID" ;;
  run)
    [ $# -ge 4 ] && [ "$3" = "--" ] || die "usage: run ROOT MODE -- CMD..."
    root=$1 mode=$2; shift 3
    state=${NET_STATE:-$(mktemp -d)}
    cleanup() { stop_server "$state"; [ -n "${NET_STATE:-}" ] || rm -rf "$state"; }
    trap cleanup EXIT
    start_server "$root" "$state" "$mode"
    status=0
    "$@" --content-server "http://127.0.0.1:$PORT/" || status=$?
    exit $status ;;
  *) die "usage: start|stop|serve|run (see the head of this file)" ;;
esac
