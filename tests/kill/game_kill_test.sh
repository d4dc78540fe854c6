#!/bin/bash
# Kills the game at random moments while a toddler plays it, every other time against a web server of its own and
# every third time just after its record changed, and checks each time that it starts again on what it saved: nothing
# that it had done more than a quarter second of play before the kill is lost, and nothing the quest and the robots
# had won before (tools, gates, keys, dolls, the finale, parts) has gone. The record starts halfway through the quest,
# with tools used and one in the bar, so that the quest's saved states are there to keep from the first kill on.
#     game_kill_test.sh PLAYTEST [KILLS]
set -euo pipefail
playtest=$(realpath "$1")
kills=${2:-3}
data=$(mktemp -d)
work=$(mktemp -d)
journal=$work/journal
won=$work/won
touch "$won"
trap 'rm -rf "$data" "$work"' EXIT
halfway=$(dirname "$(realpath "$0")")/../fixtures/records/half_the_quest.json
begin() { printf 'restart %s\n' "$halfway" | "$playtest" --data-dir "$data" - >/dev/null 2>&1; }
begin

passed=0
worst=0
# The changes that the journal holds so far.
noted() { cat "$journal" 2>/dev/null | grep -c ' ' || true; }
for number in $(seq "$kills"); do
    served=()
    [ $((number % 2)) = 1 ] || served=(--serve)
    rm -f "$journal"
    printf 'journal %s\nmonkey 100000\n' "$journal" |
        "$playtest" --data-dir "$data" --seed "$number" "${served[@]}" - >/dev/null 2>&1 &
    player=$!
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 7))  # Past the title, which it plays first, into the rooms.
    if [ $((number % 3)) = 0 ]; then
        # Just after the record changes, while the disk may still be taking it.
        before=$(noted)
        for _ in $(seq 2000); do [ "$(noted)" -gt "${before:-0}" ] && break; done
    fi
    kill -KILL $player 2>/dev/null || true  # It may have stopped by itself, which the check below tells.
    wait $player 2>/dev/null || true

    # What it had done, from the folder as the kill left it; then what the game finds there when it starts again.
    loss=$("$playtest" --data-dir "$data" --lost "$journal" 2>&1) || true
    lostSeconds=$(grep -o '"lost": [0-9.]*' <<<"$loss" | cut -d' ' -f2) || true
    answer=$(printf 'record\nprogress\n' | "$playtest" --data-dir "$data" - 2>&1) || true
    progress=$(grep '"progress"' <<<"$answer" | grep -o '"[^"]*"' | grep -v -e '"ok"' -e '"progress"' | tr -d '"' | sort) || true
    gone=$(comm -23 "$won" <(echo "$progress"))
    if [[ -n $lostSeconds ]] && awk -v a="$lostSeconds" -v b="$worst" 'BEGIN { exit !(a > b) }'; then
        worst=$lostSeconds
    fi
    if [[ $loss == '{"ok": true'* && $answer == *'"ok": true'* && $answer == *'"PlayCount"'* && -z $gone ]] &&
        ! ls "$data"/*.damaged-* >/dev/null 2>&1 && ! grep -q '"data.bad' "$data/settings.json"; then
        passed=$((passed + 1))
        echo "$progress" >"$won"
    else
        echo "kill $number (${served[*]:-offline}): the game did not start again on all that it saved: $loss $answer"
        [ -z "$gone" ] || echo "gone: $gone"
        ls -la "$data"
        rm -rf "${data:?}"/* "$won"
        touch "$won"
        begin
    fi
done
echo "kept to the end: $(grep -c . "$won" || true) facts of the quest's and the robots' progress"
echo "lost at most the last $worst s of play before a kill"
echo "$passed passed, $((kills - passed)) failed"
[ "$passed" = "$kills" ]
