#!/usr/bin/env bash
# A preset library of your own: the cloud preset service on this machine,
# reachable from 127.0.0.1 only, with its data kept between runs.
#
#   tools/cloud-server.sh start [--configure]   starts it and prints the
#       options that point the program at it; --configure writes them into
#       the per-user configuration instead
#   tools/cloud-server.sh stop
#   tools/cloud-server.sh status                 exit 0 running, 3 not
#   tools/cloud-server.sh add-user NAME [EMAIL]  makes an account; asks for
#       the password (read from standard input when that is no terminal)
#
# The data (database, files, logs and keys) lives in
# ${XDG_DATA_HOME:-~/.local/share}/orvel-preset-library. The application id,
# REST key, master key and database password are made on the first start and
# kept there, readable by you only.
set -euo pipefail
# shellcheck source=cloud-server/common.sh
source "$(dirname "$0")/cloud-server/common.sh"

data=${XDG_DATA_HOME:-$HOME/.local/share}/orvel-preset-library
config_file=${XDG_CONFIG_HOME:-$HOME/.config}/OrvelDesktop.conf
keys_file=$data/keys
pidfile=$data/server.pid

usage() {
  echo "usage: $0 start [--configure] | stop | status | add-user NAME [EMAIL]" >&2
  exit 2
}

require_prerequisites() {
  local missing
  missing=$(cloud_missing)
  if [ -n "$missing" ]; then
    echo "The preset library needs what this machine lacks:" >&2
    sed 's/^/  /' <<<"$missing" >&2
    echo "tools/setup.sh test installs PostgreSQL 15 and the server's modules; README.md says how to get Node.js." >&2
    exit 1
  fi
}

# Reads the keys into ORVEL_CLOUD_* variables, making them on the first start.
load_keys() {
  if [ ! -f "$keys_file" ]; then
    (
      umask 077
      {
        echo "ORVEL_CLOUD_APP_ID=$(random_key)"
        echo "ORVEL_CLOUD_REST_KEY=$(random_key)"
        echo "ORVEL_CLOUD_MASTER_KEY=$(random_key)"
        echo "ORVEL_CLOUD_DB_PASSWORD=$(random_key)"
      } >"$keys_file.partial"
      mv "$keys_file.partial" "$keys_file"
    )
  fi
  chmod 600 "$keys_file"
  local name value
  while IFS='=' read -r name value; do
    case "$name" in
      ORVEL_CLOUD_APP_ID | ORVEL_CLOUD_REST_KEY | ORVEL_CLOUD_MASTER_KEY | ORVEL_CLOUD_DB_PASSWORD)
        printf -v "$name" '%s' "$value"
        ;;
    esac
  done <"$keys_file"
  export ORVEL_CLOUD_APP_ID ORVEL_CLOUD_REST_KEY
}

server_url() {
  echo "http://127.0.0.1:$(cat "$data/port")/parse"
}

running() {
  [ -f "$pidfile" ] && is_our_server "$(cat "$pidfile")" && [ -f "$data/port" ] && health_ok "$(server_url)"
}

# Makes the cluster on the first start: password log-in only, so that other
# users of this machine cannot reach the data through the port.
init_cluster() {
  local pg=$data/pg
  [ -f "$pg/PG_VERSION" ] && return 0
  rm -rf "$pg" "$data/sockets"
  mkdir "$pg" "$data/sockets"
  give_to_pg_owner "$pg"
  give_to_pg_owner "$data/sockets"
  # initdb reads the password from a file; the socket folder is the owner's alone.
  local password_file=$data/sockets/password
  printf '%s\n' "$ORVEL_CLOUD_DB_PASSWORD" | as_pg_owner tee "$password_file" >/dev/null
  if ! as_pg_owner "$pg_bin/initdb" -D "$pg" -A scram-sha-256 --pwfile="$password_file" -U postgres -E UTF8 \
    --locale=C >"$data/initdb.log" 2>&1; then
    rm -f "$password_file"
    cat "$data/initdb.log" >&2
    exit 1
  fi
  rm -f "$password_file"
  add_pg_settings "$pg" <<EOF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$data/sockets'
EOF
}

start() {
  local configure=$1
  require_prerequisites
  if [ "$(id -u)" -eq 0 ]; then
    # PostgreSQL runs as "postgres" then, and must reach its folders: the
    # deepest folder that exists already tells for all above it.
    local reached=$data
    while [ ! -d "$reached" ]; do reached=$(dirname "$reached"); done
    if ! runuser -u postgres -- test -x "$reached"; then
      echo "As root, PostgreSQL runs as the user postgres, which cannot reach $data." >&2
      echo "Run this as your own user, or set XDG_DATA_HOME to a folder postgres can reach." >&2
      exit 1
    fi
  fi
  mkdir -p "$(dirname "$data")"
  # What the library writes is yours alone.
  umask 077
  mkdir -p "$data"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$data"
  else
    chmod 700 "$data"
  fi
  load_keys
  if running; then
    echo "The preset library is running already."
  else
    stop_server "$pidfile"
    stop_cluster "$data/pg"
    init_cluster
    local pg_port server_port
    pg_port=$(start_cluster "$data/pg" "$data/pg.log")
    export PGPASSWORD=$ORVEL_CLOUD_DB_PASSWORD
    if [ -z "$("$pg_bin/psql" -h 127.0.0.1 -p "$pg_port" -U postgres -d postgres -tAc \
      "SELECT 1 FROM pg_database WHERE datname = 'orvel'")" ]; then
      "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U postgres orvel
    fi
    unset PGPASSWORD
    mkdir -p "$data/work"
    # The port stays the same from start to start: the program keeps the address.
    export ORVEL_CLOUD_PORT=0
    if [ -f "$data/port" ]; then
      ORVEL_CLOUD_PORT=$(cat "$data/port")
    fi
    export ORVEL_CLOUD_MASTER_KEY
    export ORVEL_CLOUD_DATABASE_URI="postgres://postgres:$ORVEL_CLOUD_DB_PASSWORD@127.0.0.1:$pg_port/orvel"
    if ! server_port=$(start_server "$data/work" "$data/server.log" "$pidfile" "$data/ready"); then
      stop_server "$pidfile"
      stop_cluster "$data/pg"
      if grep -q EADDRINUSE "$data/server.log"; then
        echo "Another program uses port $ORVEL_CLOUD_PORT. To move the library to another port, remove" \
          "$data/port and start again; then point the program at the new address." >&2
      fi
      exit 1
    fi
    echo "$server_port" >"$data/port"
    export ORVEL_CLOUD_URL
    ORVEL_CLOUD_URL=$(server_url)
    if ! node "$cloud_server_dir/schema.js"; then
      echo "The classes could not be made; the server's log is $data/server.log." >&2
      exit 1
    fi
    echo "The preset library runs at $(server_url)/ (data in $data)."
  fi
  local base_url
  base_url="$(server_url)/"
  if [ "$configure" = yes ]; then
    ORVEL_CLOUD_URL=$base_url node "$cloud_server_dir/configure.js" "$config_file"
    echo "$config_file now points the program at it: start it with tools/run.sh."
  else
    echo "Start the program with:"
    echo "  tools/run.sh --cloud-url $base_url --cloud-app-id $ORVEL_CLOUD_APP_ID --cloud-rest-key $ORVEL_CLOUD_REST_KEY"
    echo "(or start the library with --configure to keep them in $config_file)."
  fi
}

stop() {
  stop_server "$pidfile"
  stop_cluster "$data/pg"
  rm -f "$data/ready"
  echo "The preset library is stopped."
}

status() {
  if running; then
    echo "The preset library is running at $(server_url)/."
    return 0
  fi
  if [ -f "$data/pg/postmaster.pid" ] || { [ -f "$pidfile" ] && is_our_server "$(cat "$pidfile")"; }; then
    echo "The preset library is not answering; tools/cloud-server.sh stop, then start, restarts it."
  else
    echo "The preset library is not running."
  fi
  return 3
}

add_user() {
  local name=$1 email=${2:-} password again
  require_prerequisites
  if [ ! -f "$keys_file" ] || ! running; then
    echo "The preset library is not running: tools/cloud-server.sh start first." >&2
    exit 1
  fi
  load_keys
  if [ -t 0 ]; then
    read -r -s -p "Password for $name: " password
    echo
    read -r -s -p "The same again: " again
    echo
    if [ "$password" != "$again" ]; then
      echo "The two passwords differ; nothing was made." >&2
      exit 1
    fi
  else
    IFS= read -r password || true
  fi
  if [ -z "$password" ]; then
    echo "An empty password; nothing was made." >&2
    exit 1
  fi
  # The password reaches the script through a pipe, never its command line.
  printf '%s\n' "$password" | ORVEL_CLOUD_URL=$(server_url) node "$cloud_server_dir/add-user.js" "$name" ${email:+"$email"}
}

case "${1:-}" in
  start)
    case "${2:-}" in
      "") start no ;;
      --configure) start yes ;;
      *) usage ;;
    esac
    ;;
  stop) [ $# -eq 1 ] || usage; stop ;;
  status) [ $# -eq 1 ] || usage; status ;;
  add-user) { [ $# -eq 2 ] || [ $# -eq 3 ]; } || usage; add_user "$2" "${3:-}" ;;
  *) usage ;;
esac
