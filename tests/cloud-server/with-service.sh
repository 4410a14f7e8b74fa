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
exec "$@"
