# shellcheck shell=bash
# Shell helpers shared by tools/cloud-server.sh and the tests' fixture;
# sourced, not run. Everything listens on 127.0.0.1 only.

cloud_server_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian keeps the server programs of each PostgreSQL version in a folder of
# its own, not on PATH.
pg_bin=/usr/lib/postgresql/15/bin
# Bounds of the polls below, in seconds; generous for a loaded 2-core machine.
cloud_wait_seconds=${ORVEL_CLOUD_WAIT_SECONDS:-90}

# The server's modules need Node.js 20.19 or newer.
node_recent_enough() {
  node -e '
    const [major, minor] = process.versions.node.split(".").map(Number);
    process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1);' 2>/dev/null
}

# cloud_missing [COMMAND...]: prints what the server (and the COMMANDs the
# caller needs besides) this machine lacks, one item a line; nothing when it
# has everything.
cloud_missing() {
  local node_version command
  if ! node_version=$(node --version 2>/dev/null); then
    echo "Node.js >= 20.19 (not installed)"
  elif ! node_recent_enough; then
    echo "Node.js >= 20.19 (found $node_version)"
  fi
  command -v npm >/dev/null 2>&1 || echo "npm"
  for command in curl "$@"; do
    command -v "$command" >/dev/null 2>&1 || echo "$command"
  done
  local program
  for program in initdb pg_ctl postgres createdb; do
    if [ ! -x "$pg_bin/$program" ]; then
      echo "PostgreSQL 15 (no $pg_bin/$program)"
      break
    fi
  done
  if [ "$(id -u)" -eq 0 ] && ! id -u postgres >/dev/null 2>&1; then
    echo "a user \"postgres\" to run PostgreSQL as (it refuses root)"
  fi
  if [ ! -f "$cloud_server_dir/node_modules/parse-server/package.json" ]; then
    echo "the server's modules (run: tools/setup.sh test, or npm ci in tools/cloud-server)"
  fi
}

# PostgreSQL refuses to run as root; root runs it as the user "postgres".
as_pg_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# Makes a folder the cluster's own (it must be the owner's alone).
give_to_pg_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$1"
  fi
  chmod 700 "$1"
}

# A port of 127.0.0.1 that is free now. Another process may take it before
# it is used, so users retry with a new one when the bind fails.
free_port() {
  node -e '
    const server = require("node:net").createServer();
    server.listen(0, "127.0.0.1", () => { console.log(server.address().port); server.close(); });'
}

# 40 random letters and digits.
random_key() {
  node -e '
    const crypto = require("node:crypto");
    const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    let key = "";
    while (key.length < 40) {
      const byte = crypto.randomBytes(1)[0];
      if (byte < 248) key += letters[byte % 62]; // 248 = 4 * 62: no letter is likelier
    }
    console.log(key);'
}

# Seconds since the epoch with milliseconds, for the timings.
now_seconds() {
  date +%s.%N | cut -c1-14
}

elapsed_since() {
  awk -v start="$1" -v end="$(now_seconds)" 'BEGIN { printf "%.2f", end - start }'
}

# add_pg_settings DATA: appends the lines of standard input to the cluster's
# settings (the last setting of a name wins).
add_pg_settings() {
  as_pg_owner tee -a "$1/postgresql.conf" >/dev/null
}

# start_cluster DATA LOGFILE: starts the cluster in DATA on a free port and
# prints the port. A port taken between the choice and the bind is retried
# with another.
start_cluster() {
  local data=$1 log=$2 port
  # The cluster's owner writes the log.
  if [ ! -e "$log" ]; then
    : >"$log"
    chmod 600 "$log"
  fi
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$log"
  fi
  for _ in 1 2 3 4 5; do
    port=$(free_port)
    if as_pg_owner "$pg_bin/pg_ctl" start -D "$data" -l "$log" -o "-p $port" -w -t "$cloud_wait_seconds" -s \
      >/dev/null 2>&1; then
      echo "$port"
      return 0
    fi
    if ! tail -n 20 "$log" | grep -q "could not bind\|could not create any TCP/IP sockets"; then
      break
    fi
  done
  echo "PostgreSQL did not start; the end of its log:" >&2
  tail -n 20 "$log" >&2
  return 1
}

# stop_cluster DATA: stops the cluster by the PID it wrote, and waits.
stop_cluster() {
  local data=$1
  [ -f "$data/postmaster.pid" ] || return 0
  as_pg_owner "$pg_bin/pg_ctl" stop -D "$data" -m fast -w -t "$cloud_wait_seconds" -s >/dev/null 2>&1 || true
}

# is_our_server PID: the process is alive and runs the server script.
is_our_server() {
  [ -n "$1" ] && grep -qF "$cloud_server_dir/server.js" "/proc/$1/cmdline" 2>/dev/null
}

# stop_server PIDFILE: ends the server named in PIDFILE, waits for it, and
# removes the file. A PID now used by another program is left alone.
stop_server() {
  local pidfile=$1 pid waited=0
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if is_our_server "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    while is_our_server "$pid" && [ "$waited" -lt $((cloud_wait_seconds * 10)) ]; do
      sleep 0.1
      waited=$((waited + 1))
    done
    if is_our_server "$pid"; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$pidfile"
}

# start_server WORKDIR LOGFILE PIDFILE READYFILE: starts the server in the
# background with the ORVEL_CLOUD_* variables of the caller's environment,
# waits until it has written its port to READYFILE and prints the port.
start_server() {
  local workdir=$1 log=$2 pidfile=$3 ready=$4 waited=0 pid
  rm -f "$ready"
  (cd "$workdir" && exec env ORVEL_CLOUD_READY_FILE="$ready" node "$cloud_server_dir/server.js" \
    </dev/null >>"$log" 2>&1) &
  pid=$!
  echo "$pid" >"$pidfile"
  while [ ! -s "$ready" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "The server ended before it was ready; its log:" >&2
      cat "$log" >&2
      return 1
    fi
    if [ "$waited" -ge $((cloud_wait_seconds * 10)) ]; then
      echo "The server was not ready after $cloud_wait_seconds s; its log:" >&2
      cat "$log" >&2
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  cat "$ready"
}

# health URL: the server's health check answers {"status":"ok"}.
health_ok() {
  [ "$(curl -s --max-time 5 "$1/health")" = '{"status":"ok"}' ]
}

# For the tests: exits 77 (skipped) when the machine lacks what the service
# needs, or any of the further commands named.
skip_when_cloud_missing() {
  local missing
  missing=$(cloud_missing "$@")
  if [ -n "$missing" ]; then
    echo "cloud tests skipped: this machine lacks $(paste -sd';' <<<"$missing" | sed 's/;/; /g')"
    exit 77
  fi
}
