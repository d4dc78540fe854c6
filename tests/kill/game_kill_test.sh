#!/bin/bash
# Kills the game at random moments while a toddler plays it, and checks each time that it starts again on what it saved.
#     game_kill_test.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$(realpath "$1")
kills=${2:-3}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

passed=0
for number in $(seq "$kills"); do
    echo 'monkey 100000' | "$playtest" --data-dir "$data" --seed "$number" - >/dev/null 2>&1 &
    player=$!
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 3))
    kill -KILL $player 2>/dev/null || true  # It may have stopped by itself, which the check below tells.
    wait $player 2>/dev/null || true

    answer=$(echo record | "$playtest" --data-dir "$data" - 2>&1) || true
    if [[ $answer == *'"ok": true'* && $answer == *'"PlayCount"'* ]] && ! ls "$data"/*.damaged-* >/dev/null 2>&1 &&
        ! grep -q '"data.bad' "$data/settings.json"; then
        passed=$((passed + 1))
    else
        echo "kill $number: the game did not start again on what it saved: $answer"
        ls -la "$data"
        rm -f "$data"/*
    fi
done
echo "$passed passed, $((kills - passed)) failed"
[ "$passed" = "$kills" ]
