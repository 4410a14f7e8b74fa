#!/usr/bin/env bash
# The preset-library service as the program's cloud client uses it, seen
# from outside with curl: keys, log-in, paged and filtered preset lists,
# likes, preset files and the rights of each class.
#
#   api_test.sh STATE    STATE as fixture.sh start wrote it
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/cloud-server/common.sh
source "$here/../../tools/cloud-server/common.sh"

skip_when_cloud_missing jq
state=${1:?usage: $0 STATE}
# shellcheck source=/dev/null
source "$state"
base=$ORVEL_CLOUD_URL # ends with "/"
# Scratch files live in the fixture's folder, which its clean-up removes
# even when this test is killed.
work=$(mktemp -d "$ORVEL_CLOUD_FOLDER/api.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
failed=0

pass() { echo "ok: $1"; }
fail() {
  echo "FAIL: $1" >&2
  failed=1
}

# expect WHAT WANT GOT
expect() {
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: expected [$2], got [${3:0:400}]"; fi
}

# j FILTER [FILE]: the jq FILTER over the JSON in FILE (the last reply by
# default); texts as they are, other values as compact JSON.
j() {
  jq -rc "$1" "${2:-$work/body}"
}

# The client's query encoding: every byte but letters, digits and -._~ as %XX.
url_encode() {
  jq -rn --arg text "$1" '$text | @uri'
}

keys=(-H "X-Parse-Application-Id: $ORVEL_CLOUD_APP_ID" -H "X-Parse-REST-API-Key: $ORVEL_CLOUD_REST_KEY")

# call METHOD PATH [CURL ARGUMENTS...]: sends a request with the service's
# keys; the status lands in $status, the body in $work/body.
call() {
  local method=$1 path=$2
  shift 2
  status=$(curl -s --max-time 60 -o "$work/body" -w '%{http_code}' -X "$method" "${keys[@]}" "$@" "$base$path")
}

# session NAME PASSWORD: logs in through the query form the client uses and
# prints the session token.
session() {
  call GET "login?username=$(url_encode "$1")&password=$(url_encode "$2")"
  j '.sessionToken // ""'
}

seed_user() { j ".users[$1].$2" "$ORVEL_CLOUD_SEED"; }
sky_name=$(seed_user 0 username)
sky_password=$(seed_user 0 password)
sky_id=$(seed_user 0 userId)
anna_name=$(seed_user 1 username)
anna_password=$(seed_user 1 password)
anna_info=$(seed_user 1 infoObjectId)

echo "== health and keys"
status=$(curl -s --max-time 60 -o "$work/body" -w '%{http_code}' "${base}health")
expect "health answers" '200 {"status":"ok"}' "$status $(cat "$work/body")"
# A request with keys that are not the service's is refused whatever it asks.
while IFS='|' read -r why app rest; do
  status=$(curl -s --max-time 60 -o "$work/body" -w '%{http_code}' -H "X-Parse-Application-Id: $app" \
    ${rest:+-H "X-Parse-REST-API-Key: $rest"} "${base}classes/presetPublished")
  expect "$why is refused" '403 {"error":"unauthorized"}' "$status $(cat "$work/body")"
done <<EOF
a wrong application id|wrong$ORVEL_CLOUD_APP_ID|$ORVEL_CLOUD_REST_KEY
a wrong REST key|$ORVEL_CLOUD_APP_ID|wrong$ORVEL_CLOUD_REST_KEY
a missing REST key|$ORVEL_CLOUD_APP_ID|
EOF

# listened_addresses PID: the local addresses (hexadecimal, as the kernel
# lists them) of the TCP sockets that PID listens on, one a line.
listened_addresses() {
  local inodes
  inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
  awk -v inodes="$inodes" 'BEGIN { n = split(inodes, list, "\n"); for (i = 1; i <= n; i++) mine[list[i]] = 1 }
    $4 == "0A" && ($10 in mine) { split($2, address, ":"); print address[1] }' /proc/net/tcp /proc/net/tcp6 | sort -u
}
server_pid=$(cat "$ORVEL_CLOUD_FOLDER/server.pid")
cluster_pid=$(head -n1 "$ORVEL_CLOUD_FOLDER/pg/postmaster.pid")
# 0100007F is 127.0.0.1; an IPv6 or any-address socket would show otherwise.
expect "the server listens on 127.0.0.1 only" 0100007F "$(listened_addresses "$server_pid" | paste -sd' ')"
expect "PostgreSQL listens on 127.0.0.1 only" 0100007F "$(listened_addresses "$cluster_pid" | paste -sd' ')"

echo "== log-in"
while IFS='|' read -r why body want_status want; do
  call POST login -H 'Content-Type: application/json' --data-binary "$body"
  if [ "$want" = token ]; then
    expect "$why" "$want_status $sky_id true" "$status $(j '.objectId') $(j '.sessionToken | test("^r:[0-9a-f]{32}$")')"
  else
    expect "$why" "$want_status $want" "$status $(j '.code')"
  fi
done <<EOF
the right password gives a session|{"username":"$sky_name","password":"$sky_password"}|200|token
a wrong password is refused|{"username":"$sky_name","password":"wrong$sky_password"}|404|101
a missing user name is refused|{"password":"$sky_password"}|400|200
EOF
sky_token=$(session "$sky_name" "$sky_password")
expect "the client's query form logs in a name holding a blank" true "$([ -n "$sky_token" ] && echo true)"
call GET sessions/me -H "X-Parse-Session-Token: $sky_token"
expect "the session check knows the user" "200 $sky_id" "$status $(j '.user.objectId')"
call GET "classes/_User/$sky_id" -H "X-Parse-Session-Token: $sky_token"
expect "the user names the info object" "200 $(seed_user 0 infoObjectId)" "$status $(j '.userInfoObject.objectId')"

echo "== preset pages"
# descending FIELD: a filter telling whether the results are ordered by FIELD,
# highest first, without ties.
descending() {
  echo "[.results[].$1] | . as \$v | [range(1; length) | \$v[. - 1] > \$v[.]] | all"
}
# Each page as the client asks for it; the pages together hold every preset once.
: >"$work/ids"
while IFS='|' read -r why class skip where want_count want_results; do
  query="classes/$class?limit=25&skip=$skip&count=1&order=-createdAt"
  [ -n "$where" ] && query+="&where=$(url_encode "$where")"
  call GET "$query"
  expect "$why" "200 $want_count $want_results" "$status $(j '.count') $(j '.results | length')"
  if [ "$class" = presetPublished ] && [ -z "$where" ]; then
    j '.results[].objectId' >>"$work/ids"
  fi
  expect "$why: newest first" true "$(j "$(descending createdAt)")"
done <<EOF
community page 1|presetPublished|0||60|25
community page 2|presetPublished|25||60|25
community page 3 of 60 presets|presetPublished|50||60|10
the factory list|presetPublished|0|{"factory":true}|6|6
a user's library, page 1|userPedal|0|{"creatorID":"$sky_id"}|26|25
a user's library, page 2|userPedal|25|{"creatorID":"$sky_id"}|26|1
EOF
ids_total=$(grep -c . "$work/ids")
ids_unique=$(sort -u "$work/ids" | grep -c .)
expect "three pages hold 60 different presets" "60 60" "$ids_total $ids_unique"
call GET "classes/presetPublished?limit=25&skip=0&count=1&order=-likes_count"
expect "ordered by likes" true "$(j "$(descending likes_count)")"

echo "== filters"
# The where texts the filter builds: model lists, a case-insensitive regular
# expression per field, and the whole-text search over four fields.
search_all() {
  local t=$1
  printf '"$or":[{"username":{"$regex":"(?i)(%s)+"}}, {"tags":{"$regex":"(?i)(%s)+"}}, ' "$t" "$t"
  printf '{"description":{"$regex":"(?i)(%s)+"}}, {"name":{"$regex":"(?i)(%s)+"}}]' "$t" "$t"
}
while IFS='|' read -r why where want; do
  call GET "classes/presetPublished?limit=100&count=1&order=name&where=$(url_encode "$where")"
  if [[ $want =~ ^[0-9]+$ ]]; then
    got=$(j '.count')
  else
    got=$(j '[.results[].name] | join(", ")')
  fi
  expect "$why" "200 $want" "$status $got"
done <<EOF
models 249 to 251|{"productID":{"\$in":[249,250,251]}}|Ambient Swell, Bass Ladder, Spring Tank
a name in any case|{"name":{"\$regex":"(?i)(clean)+"}}|Clean Machine, Cleanroom Phaser, Edge of CLEAN, Factory Clean
community, three models and a name|{"factory":false,"productID":{"\$in":[240,241,242]},"name":{"\$regex":"(?i)(clean)+"}}|Clean Machine, Edge of CLEAN
a phrase in any of four fields, not its words apart|{"factory":false,$(search_all "lo fi")}|Dusty Tape, LO FI Dreams, Warm Wash
a user name with a blank in the whole-text search|{"factory":false,$(search_all "blue sky")}|26
EOF

echo "== likes"
anna_token=$(session "$anna_name" "$anna_password")
call GET "classes/presetPublished?where=$(url_encode '{"name":"Clean Machine"}')"
liked=$(j '.results[0].objectId')
likes_before=$(j '.results[0].likes_count')
# like DELTA: the client's batch, byte for byte, as a text body.
like() {
  local op=AddUnique
  [ "$1" -lt 0 ] && op=Remove
  call POST batch -H "X-Parse-Session-Token: $anna_token" -H 'Content-Type: text/plain; charset=utf-8' --data-binary \
    "{\"requests\": [{\"method\": \"PUT\",\"path\": \"/parse/classes/presetPublished/$liked\",\"body\": {\"likes_count\":{\"__op\":\"Increment\",\"amount\":$1}}},{\"method\": \"PUT\",\"path\": \"/parse/classes/userInfoObject/$anna_info\",\"body\": {\"liked_presets\":{\"__op\":\"$op\",\"objects\":[\"$liked\"]}}}]}"
}
while IFS='|' read -r why delta want_list want_likes; do
  like "$delta"
  expect "$why: two successes" "200 2 true" "$status $(j 'length') $(j 'all(.[]; has("success"))')"
  expect "$why: the answer holds the new list" "$want_list" "$(j '.[1].success.liked_presets')"
  call GET "classes/presetPublished/$liked"
  expect "$why: the count moved" "$want_likes" "$(j '.likes_count')"
done <<EOF
a like|1|["$liked"]|$((likes_before + 1))
an unlike|-1|[]|$likes_before
EOF

echo "== files"
xml=$'<orvel_preset>\n\t<info><product_id>240</product_id></info>\n</orvel_preset>\n'
printf '%s' "$xml" >"$work/upload.pre"
call POST files/preset_Blue_Sky.pre -H 'Content-Type: application/xml' --data-binary @"$work/upload.pre"
expect "an upload without a session is refused" '400 130 File upload by public is disabled.' \
  "$status $(j '.code') $(j '.error')"
call POST files/preset_Blue_Sky.pre -H 'Content-Type: application/xml' -H "X-Parse-Session-Token: $sky_token" \
  --data-binary @"$work/upload.pre"
expect "an upload with a session is stored under a unique name" "201 true" \
  "$status $(j '.name | test("^[0-9a-f]{32}_preset_Blue_Sky[.]pre$")')"
url=$(j '.url')
expect "the file's url is the service's" "${base}files/" "${url:0:${#base}+6}"
curl -s --max-time 60 -o "$work/download.pre" "$url"
expect "the file's url answers its bytes" same "$(cmp -s "$work/upload.pre" "$work/download.pre" && echo same)"
call GET "classes/userInfoObject/$(seed_user 0 infoObjectId)"
curl -s --max-time 60 -o "$work/photo.png" "$(j '.photo.url')"
expect "the seed user's photo is a PNG picture" 89504e47 "$(od -An -tx1 -N4 "$work/photo.png" | tr -d ' \n')"

echo "== rights"
# A record as the client's upload writes it.
record='{"previewCode": "","effectID":24000,"featured": false,"username": "Blue Sky","presetType": "user","name": "Rights Check","productID": 240,"orvelVersion": "0.6.0","factory": false,"creatorID": "'$sky_id'","likes_count": 0}'
with_sky=(-H "X-Parse-Session-Token: $sky_token" -H 'Content-Type: application/json')
while IFS='|' read -r why method path session body want; do
  args=(-H 'Content-Type: application/json')
  [ "$session" = yes ] && args+=(-H "X-Parse-Session-Token: $sky_token")
  [ -n "$body" ] && args+=(--data-binary "$body")
  call "$method" "$path" "${args[@]}"
  if [[ $want == 2* ]]; then got=$status; else got="$status $(j '.code')"; fi
  expect "$why" "$want" "$got"
done <<EOF
nobody logged in creates no preset|POST|classes/presetPublished|no|$record|404 101
a field the classes lack is refused|POST|classes/userPedal|yes|{"name":"x","colour":"red"}|400 119
clients create no classes|POST|classes/Unknown|yes|{"name":"x"}|400 119
users write no release notes|POST|classes/desktopVersionInfo|yes|{"version":9}|400 119
EOF
# The client reads a note without a title only when the key is absent, not null.
call GET classes/desktopVersionInfo
expect "the release notes, one without a title" "5 1" \
  "$(j '.results | length') $(j '[.results[] | select(has("title") | not)] | length')"
call POST classes/presetPublished "${with_sky[@]}" --data-binary "$record"
created=$(j '.objectId')
expect "a logged-in user creates a preset" 201 "$status"
call GET "classes/presetPublished/$created"
expect "the new preset has no ACL" "200 false" "$status $(j 'has("ACL")')"
# The client's update sends its JSON as a text body.
call PUT "classes/presetPublished/$created" -H 'Content-Type: text/plain; charset=utf-8' --data-binary '{"name": "Renamed"}'
expect "anybody updates it" 200 "$status"
call DELETE "classes/presetPublished/$created"
expect "anybody deletes it" 200 "$status"

exit $failed
