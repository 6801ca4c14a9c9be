#!/usr/bin/env bash
# A signal ends a running headless game through its normal quit: the game says it received it,
# quits (the database runs its last pass and closes), writes its closing line and exits 0; a
# second start on the same data folder finds a sound database and reaches the menu.
# Usage: quit_on_signal.sh SKIDLARK CONTENT DATA-DIR TERM|INT
set -u
bin="$1" content="$2" data="$3" sig="$4"
rm -rf "$data"
mkdir -p "$data"
log="$data/first.log"

"$bin" --headless --set GDPRQueryDisabled=true --content "$content" --data-dir "$data" 2>"$log" &
pid=$!
for _ in $(seq 1 600); do
  grep -q "handed over to the menu" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "handed over to the menu" "$log"; then
  echo "the game never reached the menu:"; cat "$log"
  kill -KILL "$pid" 2>/dev/null
  exit 1
fi
kill "-$sig" "$pid"
wait "$pid"
rc=$?
cat "$log"
fail() { echo "quit_on_signal: $*"; exit 1; }
[ "$rc" -eq 0 ] || fail "exit code $rc after SIG$sig"
grep -q "Ctrl+C quits" "$log" || fail "the open-ended run did not say how to quit"
grep -q "SIG$sig received; quitting" "$log" || fail "no line for the signal"
tail -n 1 "$log" | grep -q "quit at scene [A-Za-z]*, game state .*, frame [0-9]" || fail "the last line is not the closing line"
if grep -q "\[error\]" "$log"; then fail "errors while quitting"; fi

# the database the first run closed opens cleanly for the next one
"$bin" --headless --frames 100000 --set GDPRQueryDisabled=true --content "$content" --data-dir "$data" \
  2>"$data/second.log" || fail "the second start failed"
grep -q "handed over to the menu" "$data/second.log" || fail "the second start did not reach the menu"
if grep -q "\[error\]" "$data/second.log"; then cat "$data/second.log"; fail "errors in the second start"; fi
exit 0
