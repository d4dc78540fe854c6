#!/bin/bash
# Starts the game twice on one folder: the second copy must refuse in one line, and the first keep all that it did.
#     two_copies_test.sh PLAYTEST
set -euo pipefail
playtest=$(realpath "$1")
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
fail() {
    echo "$*"
    exit 1
}
without_play_count() { sed -e 's/"PlayCount":[0-9]*//' -e 's/"ok": true, //'; }
# Nothing that someone put in the folder lets a second copy in.
ln -s "$logs/elsewhere" "$data/game.lock"

{
    echo 'monkey 60'
    sleep 2
    echo 'monkey 60'
    echo record
} | "$playtest" --data-dir "$data" --seed 4 - >"$logs/first" 2>/dev/null &
first=$!
sleep 1

if echo 'monkey 60' | "$playtest" --data-dir "$data" - >"$logs/second" 2>&1; then fail "the second copy played"; fi
[ "$(wc -l <"$logs/second")" = 1 ] || fail "the second copy said more than one line: $(cat "$logs/second")"
grep -q 'already running' "$logs/second" || fail "the second copy did not say why: $(cat "$logs/second")"
wait $first || fail "the first copy failed: $(tail -3 "$logs/first")"

played=$(tail -1 "$logs/first" | without_play_count)
again=$(echo record | "$playtest" --data-dir "$data" - 2>&1 | without_play_count)
[[ $played == *'"record"'* && $played == "$again" ]] || fail "the first copy's game was not kept whole"
! ls "$data"/*.damaged-* >/dev/null 2>&1 || fail "a damaged store was found"
echo "the second copy refused, and the first copy's game was kept"
