#!/usr/bin/env bash
# What the programs say and return when they cannot go on: failures_test.sh TESSAVEL PLAYTEST
set -uo pipefail
tessavel=$1 playtest=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
result=0

# expect STATUS LINES PATTERN COMMAND...
expect() {
  local status=$1 lines=$2 pattern=$3
  shift 3
  timeout 120 "$@" 2>said
  local actual=$?
  if ((actual != status || $(wc -l <said) != lines)) || ! grep -q -e "$pattern" said; then
    echo "FAILED: $* returned $actual and said:"
    cat said
    result=1
  fi
}

expect 1 1 "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$tessavel"
expect 1 1 "OpenGL" env SDL_VIDEODRIVER=dummy "$tessavel"
expect 1 1 "data folder" env XDG_DATA_HOME=/dev/null "$tessavel"
cp "$tessavel" far-from-its-assets
expect 1 1 "MainMenu" ./far-from-its-assets

# On a screen, the player is told too, in a box that waits for them to close it.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>display 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do grep -qs '[0-9]' display && break; sleep 0.2; done
export DISPLAY=:$(<display)
env SDL_VIDEODRIVER=x11 XDG_DATA_HOME=/dev/null "$tessavel" 2>said &
game=$!
# The box is the one window on the screen, as the root is the one at depth 0.
root=$(xdotool search --maxdepth 0 "" 2>/dev/null)
box=
for _ in $(seq 600); do
  box=$(xdotool search --onlyvisible --maxdepth 1 "" 2>/dev/null | grep -vx "$root" | head -1)
  [ -z "$box" ] && kill -0 $game 2>/dev/null || break
  sleep 0.2
done
if [ -z "$box" ]; then
  echo "FAILED: no message box when the data folder cannot be made"
  result=1
  kill $game 2>/dev/null
else
  # A busy machine may show the box before it takes keys: press Return until the game is gone, a minute at most.
  for _ in $(seq 200); do
    kill -0 $game 2>/dev/null || break
    for window in $(xdotool search --onlyvisible --maxdepth 1 "" 2>/dev/null | grep -vx "$root"); do
      xdotool windowfocus "$window" key Return 2>/dev/null
    done
    sleep 0.3
  done
  kill $game 2>/dev/null
fi
wait $game
status=$?
if ((status != 1 || $(wc -l <said) != 1)) || ! grep -q "data folder" said; then
  echo "FAILED: with a box, the game returned $status and said:"
  cat said
  result=1
fi
kill $xvfb
unset DISPLAY

expect 1 2 "^-:2: tap Nothing" "$playtest" - <<<$'wait 1\ntap Nothing'
expect 1 1 "cannot read" "$playtest" missing.play
expect 2 1 "usage" "$playtest" --shots
exit $result
