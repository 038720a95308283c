#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing Quorvane needs
# and the machine does not have yet.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang-format clang-14 libclang-rt-14-dev
  qt6-base-dev libgl-dev qt6-translations-l10n qt6-webengine-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils libx11-dev libxcb1-dev fonts-dejavu-core fonts-liberation2
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
