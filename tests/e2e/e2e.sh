#!/usr/bin/env bash
# One user's journey through the installed program, driven through a running X
# server with real input events; every modal box and dialog is a real one,
# answered with keys:
#  1. the splash goes by itself;
#  2. a fish name with accents, a few texts with a Return and non-breaking
#     spaces are typed;  3. difficulty 4 is chosen;
#  4. "Créer la fiche html" writes a card equal byte for byte to the one that
#     the format functions write for the same texts;
#  5. "Sauver" under a name of its own, "Clear", "Lire": the card written again
#     is the same;  6. "Clear", then "Import" of the card, and again;
#  7. "Voir la fiche" shows it in the viewer, "Fermer" closes it (with --viewer);
#     a text of the card holds a frame on a FIFO beside it, which the viewer
#     must not wait on;
#  8. "Aide" and "Quorvane Info" open and close;
#  9. Ctrl+Q quits with status 0 within 5 s, leaving no stray file in the
#     program's folder.
# Usage: e2e.sh <installed quorvane executable> <expected_card> [--viewer]   (DISPLAY names the X server)
set -uo pipefail

readonly MAIN_TITLE="Outil de génération de fiches poisson"
readonly CONTENT_SIZE="877x626"
readonly SPLASH_TITLE="Quorvane"
readonly SPLASH_SIZE="200x200"
readonly SPLASH_LIMIT_MS=3000 # from its map to its unmap
readonly PICTURES=(fond1.jpg help.jpg wmk2.jpg zph-inv.jpg)
readonly TIMEOUT=20 # seconds, for each wait
readonly QUIT_LIMIT_MS=5000 # from Ctrl+Q to the program's end

# Controls of the main window: left top width height, in content coordinates.
readonly CLEAR_BUTTON=(752 590 49 22)
readonly CREATE_CARD_BUTTON=(262 587 122 22)
readonly HELP_BUTTON=(698 591 47 22)
readonly INFO_BUTTON=(730 20 128 22)
# The button "fermer" of the help and of the information window, in their content.
readonly HELP_CLOSE_BUTTON=(162 466 160 30)
readonly INFO_CLOSE_BUTTON=(75 296 148 29)
readonly VIEW_CARD_BUTTON=(390 587 86 22)
readonly SAVE_BUTTON=(492 591 60 22)
readonly READ_BUTTON=(561 590 60 22)
readonly IMPORT_BUTTON=(626 591 60 22)
readonly DIFFICULTY_4=(185 585 30 20)
readonly NP_FIELD=(182 105 245 22)
readonly NS_FIELD=(564 105 294 22)
readonly TEMP_FIELD=(108 264 198 20)
readonly ZV_FIELD=(104 360 750 42)
# The viewer window: its size and its button "Fermer", in its own coordinates.
readonly VIEWER_TITLE="HTML Viewer"
readonly VIEWER_SIZE=(825 652)
readonly FERMER_BUTTON=(656 626 149 26)

executable=${1:?usage: e2e.sh <quorvane executable> <expected_card> [--viewer]}
expected_card=${2:?usage: e2e.sh <quorvane executable> <expected_card> [--viewer]}
with_viewer=${3:-}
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
  echo "--- the program's folder:"
  (cd "$program_folder" && find . -newer "$executable" -not -path "./Quorvane/Resources*")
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

# xdotool types a character that the keyboard lacks by remapping a key for a
# moment, and a slow program may read that key after the mapping went back:
# the characters of the journey get keys of their own before it starts.
map_keys() {
  local keycodes keysym index=0
  mapfile -t keycodes < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
  ((${#keycodes[@]} >= $#)) || fail "not enough free keys for: $*"
  for keysym in "$@"; do
    xmodmap -e "keycode ${keycodes[index]} = $keysym $keysym" || fail "cannot map $keysym"
    index=$((index + 1))
  done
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

# Answers the message box that is shown now with Return.
acknowledge() {
  local box
  wait_for_window box "Quorvane"
  press_keys "$box" Return
  wait_for_window_gone "$box" "Quorvane"
}

# Types $2 into the main window's field at $1 (left top width height in one
# word), in place of its whole text; "\r" in $2 stands for a Return.
type_into() {
  # shellcheck disable=SC2086 # the field is its four numbers
  click_control $1
  press_keys "$main" ctrl+a
  sleep 0.3
  local line first=1
  while IFS= read -r -d $'\r' line || [[ -n $line ]]; do
    ((first)) || xdotool key Return
    first=0
    [[ -z $line ]] || xdotool type --delay 80 -- "$line"
  done < <(printf '%s\r' "$2")
}

# In the file dialog titled $1, types the name $2 and accepts it with Return.
# The dialog's completer may show its list of names, which takes the first
# Return: Return is pressed again while the dialog is still there.
answer_file_dialog() {
  local dialog tries
  wait_for_window dialog "$1"
  sleep 0.5
  press_keys "$dialog" ctrl+a
  xdotool type --delay 80 -- "$2"
  for tries in 1 2 3; do
    xdotool key Return
    for _ in {1..20}; do
      window_gone "$dialog" && return 0
      sleep 0.1
    done
  done
  fail "file dialog \"$1\" still shown after Return was pressed three times"
}

# Clicks "Créer la fiche html", acknowledges its message and compares the card
# named $1 with the one that the format functions write for picture $2,
# difficulty index $3 and the texts field=text $4...
write_card() {
  local card="$program_folder/$1"
  shift
  click_control "${CREATE_CARD_BUTTON[@]}"
  acknowledge
  [[ -f $card ]] || fail "no card at $card"
  "$expected_card" "$@" >"$work/expected.html" || fail "expected_card refused its arguments"
  cmp -s "$card" "$work/expected.html" || {
    diff <(tr '\r' '~' <"$card") <(tr '\r' '~' <"$work/expected.html") | head -n 20
    fail "$(basename "$card") differs from the card that the format functions write"
  }
  pass "card $(basename "$card") written, byte for byte as expected"
}

save_as() {
  click_control "${SAVE_BUTTON[@]}"
  answer_file_dialog "Sauvegarder les données de la fiche" "$1"
  # Written once the dialog has gone, with no message after it.
  wait_until test -f "$program_folder/$1.sav" || fail "no $1.sav in $program_folder"
  (($(wc -l <"$program_folder/$1.sav") == 20)) || fail "$1.sav does not have 20 lines"
  pass "texts saved as $1.sav"
}

read_back() {
  click_control "${READ_BUTTON[@]}"
  answer_file_dialog "Chargez un fichier de sauvegarde Quorvane (*.sav)" "$1"
  acknowledge
  pass "$1 read back"
}

import_card() {
  click_control "${IMPORT_BUTTON[@]}"
  acknowledge # the warning that comes first
  answer_file_dialog "Récupérer les données d'une fiche poisson Quorvane, disponible sous forme de fichier HTML" "$1"
  acknowledge
  pass "$1 imported"
}

# Clicks "Voir la fiche", acknowledges its warning, checks the viewer window
# that it shows and closes it with "Fermer".
view_card() {
  click_control "${VIEW_CARD_BUTTON[@]}"
  local viewer
  acknowledge
  wait_for_window viewer "$VIEWER_TITLE"
  local geometry
  geometry=$(xwininfo -id "$viewer")
  grep -q "Width: ${VIEWER_SIZE[0]}$" <<<"$geometry" && grep -q "Height: ${VIEWER_SIZE[1]}$" <<<"$geometry" ||
    fail "the viewer window is not ${VIEWER_SIZE[0]}x${VIEWER_SIZE[1]}"
  if (($(id -u) == 0)); then
    grep -q "running as root: the HTML viewer's sandbox is disabled" "$work/program.log" ||
      fail "running as root without saying that the sandbox is off"
  fi
  # Time for the page to load, its frame on the FIFO included, before it goes.
  sleep 1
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
  local asked
  asked=$(now_ms)
  until program_ended; do
    (($(now_ms) - asked <= QUIT_LIMIT_MS)) || fail "program still running $QUIT_LIMIT_MS ms after Ctrl+Q"
    sleep 0.05
  done
  local took=$(($(now_ms) - asked))
  wait_for_exit "Ctrl+Q"
  pass "Ctrl+Q quits with status 0 within $took ms"
}

# Only what the journey wrote, and its FIFO, lie beside the application folder.
check_program_folder() {
  local found expected
  found=$(cd "$program_folder" && ls -A | sort)
  expected=$(printf '%s\n' "$@" | sort)
  [[ $found == "$expected" ]] || fail "the program's folder holds:"$'\n'"$found"$'\n'"instead of:"$'\n'"$expected"
  pass "the program's folder holds only what the journey put there"
}

[[ -x $executable ]] || fail "no executable at $executable"
readonly FISH="Bétta à queue rouge"
readonly CARD="$FISH.html"
readonly NBSP=$'\u00a0'
readonly TEMPERATURE="24${NBSP}°C, «${NBSP}douce${NBSP}»"
readonly ZONE=$'fond\rsurface\r'"${NBSP}plantes"
# Markup typed into a text is markup of the card: here a frame on a FIFO.
readonly FIFO=tuyau
readonly SCIENTIFIC_NAME="Betta splendens<iframe src=\"$FIFO\"></iframe>"
typed=("np=$FISH" "ns=$SCIENTIFIC_NAME" "temp=$TEMPERATURE" "zv=$ZONE")

check_pictures_installed
mkfifo "$program_folder/$FIFO" || fail "cannot make the FIFO $program_folder/$FIFO"
map_keys eacute agrave degree guillemotleft guillemotright nobreakspace
start_program
watch_splash
type_into "${NP_FIELD[*]}" "$FISH"
type_into "${NS_FIELD[*]}" "$SCIENTIFIC_NAME"
type_into "${TEMP_FIELD[*]}" "$TEMPERATURE"
type_into "${ZV_FIELD[*]}" "$ZONE"
click_control "${DIFFICULTY_4[@]}"
write_card "$CARD" ./imagedupoisson.jpg 3 "${typed[@]}"
save_as voyage
clear_card
read_back voyage.sav
# Clear selected difficulty 3; each card puts one more "./" before the picture.
write_card "$CARD" ././imagedupoisson.jpg 2 "${typed[@]}"
clear_card
import_card "$CARD"
write_card "$CARD" ./././imagedupoisson.jpg 2 "${typed[@]}"
if [[ $with_viewer == --viewer ]]; then view_card; fi
open_and_close "Aide" 484x504 "${HELP_BUTTON[*]}" "${HELP_CLOSE_BUTTON[*]}"
open_and_close "Informations sur Quorvane" 299x339 "${INFO_BUTTON[*]}" "${INFO_CLOSE_BUTTON[*]}"
quit_from_keyboard
check_program_folder Quorvane "$CARD" voyage.sav "$FIFO"
echo "PASS: end-to-end journey through $executable"
