#!/usr/bin/env bash
# Drives the installed program through a running X server, as a user would:
# start and watch the splash go by itself, write cards, show one in the viewer
# and close that (with --viewer), cancel the image file dialog, Clear, open and
# close the help and information windows, quit with Ctrl+Q.
# Usage: e2e.sh <installed quorvane executable> [--viewer]   (DISPLAY names the X server)
set -uo pipefail

readonly MAIN_TITLE="Outil de génération de fiches poisson"
readonly CONTENT_SIZE="877x626"
readonly SPLASH_TITLE="Quorvane"
readonly SPLASH_SIZE="200x200"
readonly SPLASH_LIMIT_MS=3000 # from its map to its unmap
readonly PICTURES=(fond1.jpg help.jpg wmk2.jpg zph-inv.jpg)
readonly TIMEOUT=20 # seconds, for each wait

# Controls of the main window: left top width height, in content coordinates.
readonly CHOOSE_IMAGE_BUTTON=(698 68 160 22)
readonly CLEAR_BUTTON=(752 590 49 22)
readonly CREATE_CARD_BUTTON=(262 587 122 22)
readonly HELP_BUTTON=(698 591 47 22)
readonly INFO_BUTTON=(730 20 128 22)
# The button "fermer" of the help and of the information window, in their content.
readonly HELP_CLOSE_BUTTON=(162 466 160 30)
readonly INFO_CLOSE_BUTTON=(75 296 148 29)
readonly VIEW_CARD_BUTTON=(390 587 86 22)
# The viewer window: its size and its button "Fermer", in its own coordinates.
readonly VIEWER_TITLE="HTML Viewer"
readonly VIEWER_SIZE=(825 652)
readonly FERMER_BUTTON=(656 626 149 26)

executable=${1:?usage: e2e.sh <quorvane executable> [--viewer]}
with_viewer=${2:-}
# Cards go into the folder that holds the application folder Quorvane/.
program_folder=$(cd "$(dirname "$executable")/../.." && pwd)
work=$(mktemp -d)
pid=""
main=""
content=""
found_window=""

pass() { echo "PASS: $*"; }

fail() {
  echo "FAIL: $*"
  echo "--- windows seen:"
  xwininfo -root -tree
  local focus
  if focus=$(xdotool getwindowfocus 2>/dev/null); then printf -- '--- focus: 0x%x\n' "$focus"; else echo "--- focus: none"; fi
  if command -v import >/dev/null; then
    import -window root "$PWD/e2e-failure.png" && echo "--- screen saved to $PWD/e2e-failure.png"
  fi
  stop_program
  echo "--- program output:"
  cat "$work/program.log" 2>/dev/null
  exit 1
}

stop_program() {
  [[ -n $pid ]] || return 0
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

cleanup() {
  stop_program
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command until it succeeds; fails after TIMEOUT seconds.
wait_until() {
  local deadline=$((SECONDS + TIMEOUT))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Finds the visible window titled exactly $1 and keeps its id in found_window
# (xdotool matches names as case-blind patterns, so each name is compared here).
visible_window() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]]; then
      found_window=$id
      return 0
    fi
  done
  return 1
}

window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Waits for the window titled $2 and stores its id in the variable named $1.
wait_for_window() {
  wait_until visible_window "$2" || fail "no window \"$2\" within $TIMEOUT s"
  printf -v "$1" %s "$found_window"
}

wait_for_window_gone() { wait_until window_gone "$1" || fail "window \"$2\" still shown after $TIMEOUT s"; }

# Prints the id of the native child of window $1 that has the size $2 (the content area's by default).
content_child() {
  xwininfo -children -id "$1" |
    awk -v size="${2:-$CONTENT_SIZE}" '$0 ~ "[[:space:]]" size "[+]" { print $1; found = 1; exit } END { exit !found }'
}

now_ms() { echo $((${EPOCHREALTIME//[.,]/} / 1000)); }

has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }

# Without a window manager nobody hands the focus back when a dialog closes.
focus_window() {
  has_focus "$1" && return 0
  xdotool windowfocus "$1"
  wait_until has_focus "$1" || fail "window $1 does not take the focus"
}

# Sends keys to window $1 through the keyboard, as typed.
press_keys() {
  local window=$1
  shift
  focus_window "$window"
  xdotool key "$@"
}

click_content() { xdotool mousemove --window "$content" "$1" "$2" click 1; }

# Clicks the centre of a control given as left top width height, in the
# content area $1.
click_in() { xdotool mousemove --window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)) click 1; }

# The same in the main window.
click_control() { click_in "$content" "$@"; }

program_ended() { [[ ! -e /proc/$pid ]] || [[ $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) == Z ]]; }

wait_for_exit() {
  wait_until program_ended || fail "program still running $TIMEOUT s after $1"
  local status
  wait "$pid"
  status=$?
  pid=""
  ((status == 0)) || fail "program ended with status $status"
}

start_program() {
  # A home of its own: the file dialog keeps its history there.
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "$executable" >"$work/program.log" 2>&1 &
  pid=$!
  wait_for_window main "$MAIN_TITLE"
  content=$(content_child "$main") || fail "main window has no $CONTENT_SIZE content area"
  pass "main window shown with a $CONTENT_SIZE content area"
}

check_pictures_installed() {
  local resources picture
  resources=$(dirname "$executable")/../Resources
  for picture in "${PICTURES[@]}"; do
    [[ -s $resources/$picture ]] || fail "no $picture in $resources"
  done
  pass "the pictures lie in the Resources folder"
}

# The splash comes in front of the main window and goes by itself, while
# nothing is touched.
watch_splash() {
  local splash shown
  wait_for_window splash "$SPLASH_TITLE"
  shown=$(now_ms)
  content_child "$splash" "$SPLASH_SIZE" >/dev/null || fail "the splash has no $SPLASH_SIZE content area"
  until window_gone "$splash"; do
    (($(now_ms) - shown <= SPLASH_LIMIT_MS)) || fail "the splash still shown $SPLASH_LIMIT_MS ms after it mapped"
    sleep 0.05
  done
  pass "splash shown and gone by itself within $(($(now_ms) - shown)) ms"
}

# Opens the window titled $1 with the main window's button $3 (left top
# width height in one word), finds its content area of size $2 and closes the
# window with its button "fermer" $4.
open_and_close() {
  local title=$1 size=$2 window window_content
  # shellcheck disable=SC2086 # each button is its four numbers
  click_control $3
  wait_for_window window "$title"
  window_content=$(content_child "$window" "$size") || fail "window \"$title\" has no $size content area"
  # shellcheck disable=SC2086
  click_in "$window_content" $4
  wait_for_window_gone "$window" "$title"
  pass "\"$title\" opened and closed with fermer"
}

cancel_image_choice() {
  click_control "${CHOOSE_IMAGE_BUTTON[@]}"
  local dialog box
  wait_for_window dialog "Chargez un fichier image"
  press_keys "$dialog" Escape
  wait_for_window_gone "$dialog" "Chargez un fichier image"
  wait_for_window box "Quorvane"
  press_keys "$box" Return
  wait_for_window_gone "$box" "Quorvane"
  pass "image choice cancelled and reported"
}

# Clicks "Créer la fiche html", acknowledges its message and checks the card
# $1 that it wrote for the texts $2... (a card has 29 lines).
write_card() {
  local card="$program_folder/$1"
  shift
  rm -f "$card"
  click_control "${CREATE_CARD_BUTTON[@]}"
  local box
  wait_for_window box "Quorvane"
  press_keys "$box" Return
  wait_for_window_gone "$box" "Quorvane"
  [[ -f $card ]] || fail "no card at $card"
  (($(wc -l <"$card") == 29)) || fail "$card does not have 29 lines"
  local text
  for text in "$@"; do
    grep -qF -- "$text" "$card" || fail "$card lacks \"$text\""
  done
  pass "card $(basename "$card") written"
}

# Clicks "Voir la fiche", acknowledges its warning, checks the viewer window
# that it shows and closes it with "Fermer".
view_card() {
  click_control "${VIEW_CARD_BUTTON[@]}"
  local box viewer
  wait_for_window box "Quorvane"
  press_keys "$box" Return
  wait_for_window_gone "$box" "Quorvane"
  wait_for_window viewer "$VIEWER_TITLE"
  local geometry
  geometry=$(xwininfo -id "$viewer")
  grep -q "Width: ${VIEWER_SIZE[0]}$" <<<"$geometry" && grep -q "Height: ${VIEWER_SIZE[1]}$" <<<"$geometry" ||
    fail "the viewer window is not ${VIEWER_SIZE[0]}x${VIEWER_SIZE[1]}"
  if (($(id -u) == 0)); then
    grep -q "running as root: the HTML viewer's sandbox is disabled" "$work/program.log" ||
      fail "running as root without saying that the sandbox is off"
  fi
  click_in "$viewer" "${FERMER_BUTTON[@]}"
  wait_for_window_gone "$viewer" "$VIEWER_TITLE"
  pass "card shown in the viewer and closed with Fermer"
}

clear_card() {
  click_control "${CLEAR_BUTTON[@]}"
  pass "Clear clicked"
}

quit_from_keyboard() {
  press_keys "$main" ctrl+q
  wait_for_exit "Ctrl+Q"
  pass "Ctrl+Q quits with status 0"
}

[[ -x $executable ]] || fail "no executable at $executable"
check_pictures_installed
start_program
watch_splash
# The twenty fields, the picture field and the difficulty group are all read.
write_card "Titre de la fiche.html" "Titre de la fiche" "Genre et espèce" "Falls bekannt" \
  "Nombre d'années" "Détails scabreux autorisés!" 'SRC=./imagedupoisson.jpg ' 'VALUE="3" CHECKED>'
if [[ $with_viewer == --viewer ]]; then view_card; fi
cancel_image_choice
clear_card
# Clear emptied the fish name, so the card is "stupide.html".
write_card "stupide.html" 'SRC=././imagedupoisson.jpg '
open_and_close "Aide" 484x504 "${HELP_BUTTON[*]}" "${HELP_CLOSE_BUTTON[*]}"
open_and_close "Informations sur Quorvane" 299x339 "${INFO_BUTTON[*]}" "${INFO_CLOSE_BUTTON[*]}"
quit_from_keyboard
echo "PASS: end-to-end run of $executable"
