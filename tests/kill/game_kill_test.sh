#!/bin/bash
# Kills the game at random moments while a toddler plays it, and checks each time that it starts again on what it saved,
# and that nothing the quest and the robots had won before (tools, gates, keys, dolls, the finale, parts) has gone.
#     game_kill_test.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$(realpath "$1")
kills=${2:-3}
data=$(mktemp -d)

passed=0
won=$(mktemp)
trap 'rm -rf "$data" "$won"' EXIT
for number in $(seq "$kills"); do
    echo 'monkey 100000' | "$playtest" --data-dir "$data" --seed "$number" - >/dev/null 2>&1 &
    player=$!
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 7))  # Past the title, which it plays first, into the rooms.
    kill -KILL $player 2>/dev/null || true  # It may have stopped by itself, which the check below tells.
    wait $player 2>/dev/null || true

    answer=$(printf 'record\nprogress\n' | "$playtest" --data-dir "$data" - 2>&1) || true
    progress=$(grep '"progress"' <<<"$answer" | grep -o '"[^"]*"' | grep -v -e '"ok"' -e '"progress"' | tr -d '"' | sort) || true
    lost=$(comm -23 "$won" <(echo "$progress"))
    if [[ $answer == *'"ok": true'* && $answer == *'"PlayCount"'* && -z $lost ]] &&
        ! ls "$data"/*.damaged-* >/dev/null 2>&1 && ! grep -q '"data.bad' "$data/settings.json"; then
        passed=$((passed + 1))
        echo "$progress" >"$won"
    else
        echo "kill $number: the game did not start again on all that it saved: $answer"
        [ -z "$lost" ] || echo "lost: $lost"
        ls -la "$data"
        rm -f "$data"/* "$won"
        touch "$won"
    fi
done
echo "kept to the end: $(grep -c . "$won" || true) facts of the quest's and the robots' progress"
echo "$passed passed, $((kills - passed)) failed"
[ "$passed" = "$kills" ]
