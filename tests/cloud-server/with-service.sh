#!/usr/bin/env bash
# Runs a test program against the tests' preset-library service: the
# service's address, keys and seed data reach it as the environment
# variables ORVEL_CLOUD_URL, ORVEL_CLOUD_APP_ID, ORVEL_CLOUD_REST_KEY and
# ORVEL_CLOUD_SEED.
#
#   with-service.sh STATE PROGRAM [ARGUMENTS...]   STATE as fixture.sh start wrote it
#
# Exits 77 (skipped), as the fixture does, when the machine lacks what the
# service needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/cloud-server/common.sh
source "$here/../../tools/cloud-server/common.sh"

skip_when_cloud_missing jq
state=${1:?usage: $0 STATE PROGRAM [ARGUMENTS...]}
shift
# shellcheck source=/dev/null
source "$state"
export ORVEL_CLOUD_URL ORVEL_CLOUD_APP_ID ORVEL_CLOUD_REST_KEY ORVEL_CLOUD_SEED

# The program logs in as the seeded users: its output is shown only once it
# is known to hold none of their passwords and no session token.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
"$@" >"$output" 2>&1 || status=$?
leaked=0
while IFS= read -r secret; do
  if [[ -n $secret ]] && grep -qF -- "$secret" "$output"; then
    leaked=1
  fi
done < <(jq -r '.users[].password' "$ORVEL_CLOUD_SEED")
if grep -qE 'r:[0-9a-f]{32}' "$output"; then
  leaked=1
fi
if ((leaked)); then
  echo "with-service.sh: the output of $1 holds a seeded password or a session token; it is not shown" >&2
  exit 1
fi
cat "$output"
exit "$status"
