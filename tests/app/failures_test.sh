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

expect 1 2 "^-:2: tap Nothing" "$playtest" - <<<$'wait 1\ntap Nothing'
expect 1 1 "cannot read" "$playtest" missing.play
expect 2 1 "usage" "$playtest" --shots
exit $result
