#!/usr/bin/env bash
# The tests' preset-library service: a private PostgreSQL 15 cluster and the
# server, both in a temporary folder, with the classes and the seed data.
#
#   fixture.sh start STATE   starts them and writes STATE, which the tests
#                            source: ORVEL_CLOUD_URL (the client's base URL),
#                            ORVEL_CLOUD_APP_ID, ORVEL_CLOUD_REST_KEY and
#                            ORVEL_CLOUD_SEED (JSON: the seed users)
#   fixture.sh stop STATE    stops both by PID and removes the folder
#
# Exits 77 (skipped) when the machine lacks what the server needs. The keys
# are made for each run; the master and maintenance keys exist only in the
# server's environment and in the set-up steps here. A start that fails or
# is interrupted takes down what it started; a run that was killed outright
# is cleaned up by the next start with the same STATE.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/cloud-server/common.sh
source "$here/../../tools/cloud-server/common.sh"

if [ $# -ne 2 ] || { [ "$1" != start ] && [ "$1" != stop ]; }; then
  echo "usage: $0 start|stop STATE" >&2
  exit 2
fi
action=$1
state=$2

skip_when_cloud_missing jq

# Stops what lives in FOLDER and removes it.
teardown() {
  local folder=$1
  stop_server "$folder/server.pid"
  stop_cluster "$folder/pg"
  rm -rf "$folder"
}

# Takes down the run that STATE describes, if any, and fails when a process
# or the folder outlives it.
stop_recorded_run() {
  [ -f "$state" ] || return 0
  local folder pids=() pid
  folder=$(bash -c 'source "$1" && printf "%s" "$ORVEL_CLOUD_FOLDER"' _ "$state")
  # Only a folder this script made is removed.
  case "$(basename -- "$folder")" in
    orvel-cloud.*) ;;
    *)
      echo "$state names no fixture folder; left alone: $folder" >&2
      rm -f "$state"
      return 1
      ;;
  esac
  if [ -d "$folder" ]; then
    [ -f "$folder/server.pid" ] && pids+=("$(cat "$folder/server.pid")")
    [ -f "$folder/pg/postmaster.pid" ] && pids+=("$(head -n1 "$folder/pg/postmaster.pid")")
    teardown "$folder"
  fi
  rm -f "$state"
  for pid in "${pids[@]}"; do
    if [ -d "/proc/$pid" ] && grep -qF "$folder" "/proc/$pid/cmdline" "/proc/$pid/environ" 2>/dev/null; then
      echo "process $pid of the fixture is still running" >&2
      return 1
    fi
  done
  if [ -e "$folder" ]; then
    echo "$folder is still there" >&2
    return 1
  fi
}

write_state() {
  local name
  : >"$state.partial"
  chmod 600 "$state.partial"
  for name in "$@"; do
    printf '%s=%q\n' "$name" "${!name}" >>"$state.partial"
  done
  mv "$state.partial" "$state"
}

if [ "$action" = stop ]; then
  started=$(now_seconds)
  stop_recorded_run
  echo "stop and clean-up: $(elapsed_since "$started") s"
  exit 0
fi

stop_recorded_run
started=$(now_seconds)
ORVEL_CLOUD_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/orvel-cloud.XXXXXX")
folder=$ORVEL_CLOUD_FOLDER
write_state ORVEL_CLOUD_FOLDER
trap 'teardown "$folder"; rm -f "$state"' EXIT
trap 'exit 1' INT TERM HUP
# As root the cluster runs as "postgres", which must reach its folders.
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$folder"
  if ! runuser -u postgres -- test -x "$folder"; then
    echo "PostgreSQL runs as the user postgres, which cannot reach $folder; set TMPDIR to a folder it can." >&2
    exit 1
  fi
fi
mkdir "$folder/pg" "$folder/sockets" "$folder/work"
give_to_pg_owner "$folder/pg"
give_to_pg_owner "$folder/sockets"

as_pg_owner "$pg_bin/initdb" -D "$folder/pg" -A trust --no-sync -U postgres -E UTF8 --locale=C \
  >"$folder/initdb.log" 2>&1 || {
  cat "$folder/initdb.log" >&2
  exit 1
}
add_pg_settings "$folder/pg" <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$folder/sockets'
fsync = off
EOF
pg_port=$(start_cluster "$folder/pg" "$folder/pg.log")
"$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U postgres orvel
cluster_seconds=$(elapsed_since "$started")

step=$(now_seconds)
ORVEL_CLOUD_APP_ID=$(random_key)
ORVEL_CLOUD_REST_KEY=$(random_key)
ORVEL_CLOUD_MASTER_KEY=$(random_key)
ORVEL_CLOUD_MAINTENANCE_KEY=$(random_key)
export ORVEL_CLOUD_APP_ID ORVEL_CLOUD_REST_KEY ORVEL_CLOUD_MASTER_KEY ORVEL_CLOUD_MAINTENANCE_KEY
export ORVEL_CLOUD_DATABASE_URI="postgres://postgres@127.0.0.1:$pg_port/orvel"
export ORVEL_CLOUD_PORT=0
server_port=$(start_server "$folder/work" "$folder/server.log" "$folder/server.pid" "$folder/ready")
export ORVEL_CLOUD_URL="http://127.0.0.1:$server_port/parse"
if ! health_ok "$ORVEL_CLOUD_URL"; then
  echo "The server is up but its health check fails; its log:" >&2
  cat "$folder/server.log" >&2
  exit 1
fi
server_seconds=$(elapsed_since "$step")

step=$(now_seconds)
node "$cloud_server_dir/schema.js"
classes_seconds=$(elapsed_since "$step")

step=$(now_seconds)
ORVEL_CLOUD_SEED=$folder/seed.json
ORVEL_SEED_OUT=$ORVEL_CLOUD_SEED node "$cloud_server_dir/seed.js"
seed_seconds=$(elapsed_since "$step")

# The client's base URL ends with "/".
ORVEL_CLOUD_URL="$ORVEL_CLOUD_URL/"
write_state ORVEL_CLOUD_FOLDER ORVEL_CLOUD_URL ORVEL_CLOUD_APP_ID ORVEL_CLOUD_REST_KEY ORVEL_CLOUD_SEED
trap - EXIT INT TERM HUP
echo "service at $ORVEL_CLOUD_URL (PostgreSQL on 127.0.0.1:$pg_port, folder $folder)"
echo "cluster $cluster_seconds s, server ready $server_seconds s, classes $classes_seconds s," \
  "seed $seed_seconds s, total $(elapsed_since "$started") s"
