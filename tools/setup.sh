#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs.
# Quick when everything is present; uses sudo when not run as root.
#   tools/setup.sh [run|test|fuzz]
set -euo pipefail

packages=(build-essential pkg-config cmake ninja-build ccache
          libwxgtk3.2-dev libwxgtk-webview3.2-dev libcpprest-dev libssl-dev
          libhidapi-dev librtmidi-dev libjack-jackd2-dev librapidxml-dev)
case "${1:-run}" in
  run) ;;
  test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev bc xvfb xauth xdotool imagemagick
                   fonts-dejavu-core openbox clang-format) ;;
  fuzz) packages+=(clang libclang-rt-14-dev libgtest-dev libgmock-dev) ;;
  *) echo "usage: $0 [run|test|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
