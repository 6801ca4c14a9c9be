#!/usr/bin/env bash
# The display goes away under a running game in a window: the game says why, quits the normal way
# (the database runs its last pass and closes), writes its closing line and exits 0; a second start
# on the same data folder finds a sound database. A DISPLAY with no server behind it is said, and
# the game runs headless.
# Usage: quit_on_display_loss.sh SKIDLARK CONTENT DATA-DIR
set -u
bin="$1" content="$2" data="$3"
rm -rf "$data"
mkdir -p "$data"
log="$data/first.log"
fail() { echo "quit_on_display_loss: $*"; exit 1; }

# an X server of our own, on the first free display number from 200 (xvfb-run -a starts at 99)
display=""
# a lock whose server is gone (ours from an earlier run, killed below) is cleared, not skipped
for n in $(seq 200 260); do
  if [ -e "/tmp/.X$n-lock" ]; then
    lockpid=$(tr -dc '0-9' <"/tmp/.X$n-lock" 2>/dev/null)
    if [ -n "$lockpid" ] && ! kill -0 "$lockpid" 2>/dev/null; then rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"; fi
  fi
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1024x1024x24 -nolisten tcp >"$data/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xpid" 2>/dev/null; then display=":$n"; break; fi
  kill -KILL "$xpid" 2>/dev/null
done
[ -n "$display" ] || fail "no X server could be started"

DISPLAY="$display" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$bin" --set GDPRQueryDisabled=true \
  --content "$content" --data-dir "$data" 2>"$log" &
pid=$!
for _ in $(seq 1 900); do
  grep -q "handed over to the menu" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "handed over to the menu" "$log"; then
  kill -KILL "$pid" "$xpid" 2>/dev/null
  cat "$log"; fail "the game never reached the menu"
fi
grep -q "running in a window" "$log" || { kill -KILL "$pid" "$xpid" 2>/dev/null; cat "$log"; fail "the game did not open its window"; }

kill -KILL "$xpid"  # the X server dies, leaving its lock and socket behind
wait "$xpid" 2>/dev/null
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; cat "$log"; fail "the game did not quit when its display went away"; fi
wait "$pid"
rc=$?
cat "$log"
[ "$rc" -eq 0 ] || fail "exit code $rc after the display went away"
grep -q "window: the display went away (the connection to the X server broke); the game quits" "$log" ||
  fail "no line for the lost display"
tail -n 1 "$log" | grep -q "quit at scene [A-Za-z]*, game state .*, frame [0-9]" || fail "the last line is not the closing line"

# the database the first run closed opens cleanly for the next one, and a display with no server is said
DISPLAY="$display" "$bin" --frames 100000 --set GDPRQueryDisabled=true --content "$content" --data-dir "$data" \
  2>"$data/second.log" || { cat "$data/second.log"; fail "the second start failed"; }
grep -q "no window could be opened, running headless" "$data/second.log" || { cat "$data/second.log"; fail "the missing display was not said"; }
grep -q "handed over to the menu" "$data/second.log" || fail "the second start did not reach the menu"
if grep -q "\[error\] Database\|\[error\] database" "$data/second.log"; then cat "$data/second.log"; fail "database errors in the second start"; fi
rm -f "/tmp/.X${display#:}-lock" "/tmp/.X11-unix/X${display#:}"
exit 0
