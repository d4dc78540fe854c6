#!/bin/bash
# Starts the real game on the current X display, resizes its window, and clicks its way into the hospital.
set -euo pipefail
game=$(realpath "$1")
data=$(mktemp -d)
cd "$data"

fail() { echo "window test: $*" >&2; exit 1; }

"$game" --size 1280x720 --lang en --data-dir "$data" 2>errors &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Marigold Hospital' | head -1) ||
    fail "no window opened: $(cat errors)"

# In a square window the picture is 600 x 337 with bars above and below, and the start button is at (300, 409).
xdotool windowsize --sync "$window" 600 600
for _ in $(seq 120); do
    xdotool mousemove --window "$window" 300 409 click 1
    sleep 0.5
    grep -qs 开始按钮 analytics.jsonl && break
done
grep -qs 开始按钮 analytics.jsonl || fail "the start button took no click"
sleep 4

kill -TERM $pid
wait $pid || fail "the game ended with status $?"
grep -q PlayCount settings.json || fail "nothing was saved"
if grep '^error' errors; then fail "the game logged errors"; fi
if grep -E '^(ALSA lib|AL lib)' errors; then fail "the sound libraries spoke for themselves"; fi

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data" timeout 20 "$game" --data-dir "$data" 2>errors ||
    ! grep -q '^marigold: no usable display' errors; then
    fail "without a display the game should say so and stop"
fi
echo "window test: ok"
