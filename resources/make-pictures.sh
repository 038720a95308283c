#!/usr/bin/env bash
# Draws the four pictures of this folder again, with the small Qt program
# make_pictures.cpp. The pictures are kept in the repository: building
# Quorvane needs neither this script nor its program.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046 # pkg-config gives several words
g++ -std=c++20 -fPIC -O1 make_pictures.cpp -o "$work/make_pictures" $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make_pictures" .
