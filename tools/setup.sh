#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs;
# "test" also installs the modules of the preset-library server that the cloud
# tests run (tools/cloud-server). Quick when everything is present; uses sudo
# when not run as root.
#   tools/setup.sh [run|test|fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(build-essential pkg-config cmake ninja-build ccache
          libwxgtk3.2-dev libwxgtk-webview3.2-dev libcpprest-dev libssl-dev
          libhidapi-dev librtmidi-dev libjack-jackd2-dev librapidxml-dev libsecret-1-dev)
case "$mode" in
  run) ;;
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev bc xvfb xauth xdotool imagemagick
                   fonts-dejavu-core openbox clang-format postgresql-15 curl jq locales) ;;
  fuzz) packages+=(clang libclang-rt-14-dev libgtest-dev libgmock-dev) ;;
  *) echo "usage: $0 [run|test|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
[ "$mode" = test ] || exit 0

# Reading and writing numbers under a decimal-comma locale is tested with
# de_DE.UTF-8; those tests are skipped where the locale is missing.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Generating the de_DE.UTF-8 locale"
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "could not generate de_DE.UTF-8; its tests are skipped"
fi

# The preset-library server needs Node.js 20.19 or newer, which Debian 12 does
# not ship (its nodejs is 18). Without it the cloud tests are skipped.
source tools/cloud-server/common.sh
if ! command -v npm >/dev/null 2>&1 || ! node_recent_enough; then
  cat <<EOF
Node.js 20.19 or newer with npm is missing (found: $(node --version 2>/dev/null || echo none)), so the
cloud tests will be skipped. The Node.js project's Debian packages have Node.js 22:
  curl -fsSL https://deb.nodesource.com/setup_22.x -o /tmp/nodesource_setup.sh
  sudo bash /tmp/nodesource_setup.sh
  sudo apt-get install -y nodejs
then run tools/setup.sh test again.
EOF
  exit 0
fi
# npm ci only when the lock file changed since the last install; the copy
# beside the modules records which one they came from.
lock=tools/cloud-server/package-lock.json
installed=tools/cloud-server/node_modules/.installed-lock.json
if ! cmp -s "$lock" "$installed"; then
  echo "Installing the preset-library server's modules (npm ci in tools/cloud-server)"
  # No install scripts: every module is plain JavaScript.
  (cd tools/cloud-server && npm ci --ignore-scripts --no-audit --no-fund)
  cp "$lock" "$installed"
fi
