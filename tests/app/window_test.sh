#!/usr/bin/env bash
# Runs the real program on a virtual screen: window_test.sh TESSAVEL PLAYTEST SIGNAL
# A click on New Game must change the picture, and the signal must end the program with 0.
set -euo pipefail
tessavel=$1 playtest=$2 signal=$3

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
touch game.log

fail() {
  echo "FAILED: $*"
  cat game.log
  exit 1
}

# Waits, as long as a busy machine may need, until a command succeeds.
await() {
  local what=$1 deadline=$((SECONDS + 120))
  shift
  until "$@"; do
    [ -z "${game-}" ] || kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $what"
    ((SECONDS < deadline)) || fail "gave up waiting for $what"
    sleep 0.2
  done
}

# The screen is lower than the window would like to be. Xvfb keeps its pixels in a file.
screen_height=720
Xvfb -displayfd 3 -screen 0 640x${screen_height}x24 -fbdir . -nolisten tcp -noreset 3>display 2>xvfb.log &
await "the virtual screen" grep -qs '[0-9]' display
DISPLAY=:$(<display)
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none XDG_DATA_HOME="$work/Zoë+1"
cp Xvfb_screen0 empty

"$tessavel" 2>game.log &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Tessavel$'); }
await "the window" find_window

# Whether the screen differs from an earlier picture in more than a quarter of the window's colour values.
differs_from() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  (($(cmp -l "$1" Xvfb_screen0 | wc -l) > WIDTH * HEIGHT * 3 / 4))
}
menu_is_steady() { differs_from empty && cp Xvfb_screen0 menu && sleep 0.5 && ! differs_from menu; }
await "the menu" menu_is_steady
((HEIGHT <= screen_height && WIDTH * 16 == HEIGHT * 9)) || fail "the window is $WIDTH by $HEIGHT"

place=$(echo "where ButtonNewGame" | "$playtest" -)
read -r _ _ x y _ <<<"$place"
xdotool mousemove --window "$window" $((x * WIDTH / 720)) $((y * HEIGHT / 1280)) click 1
await "the picture to change" differs_from menu

kill -s "$signal" "$game"
wait "$game" || fail "exit status $? after SIG$signal"
[ -d "$XDG_DATA_HOME/Tessavel" ] || fail "no data folder below XDG_DATA_HOME"
