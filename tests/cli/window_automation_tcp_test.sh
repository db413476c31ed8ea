#!/usr/bin/env bash
# The game in a window serves --automation-port: a client is answered while the window runs, a
# second client gets one error line and is closed, and `quit` ends the game with status 0.
# Usage: window_automation_tcp_test.sh ZEDLINE
set -euo pipefail
game="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/stderr" >&2 || true; exit 1; }

# Under the sanitizers: SDL unloads the GL libraries before exit, so what they keep is reported
# from unknown modules that no suppression can name. Leaks are the in-process window tests' to
# find (they pin those libraries); this one is about the protocol.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

port=$((20000 + RANDOM % 20000))
xvfb-run -a "$game" --automation-port "$port" --mute --save "$work/save.db" 2>"$work/stderr" &
pid=$!
for _ in $(seq 1 300); do
  grep -q "automation on 127.0.0.1:$port" "$work/stderr" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended before it listened"
  sleep 0.1
done
grep -q "automation on 127.0.0.1:$port" "$work/stderr" || fail "the window never listened on $port"

exec 3<>"/dev/tcp/127.0.0.1/$port"
echo '{"id": 1, "cmd": "hello"}' >&3
read -r -t 30 reply <&3 || fail "no reply to hello"
grep -q '"id":1' <<<"$reply" || fail "unexpected reply: $reply"
grep -q '"ok":true' <<<"$reply" || fail "hello failed: $reply"

exec 4<>"/dev/tcp/127.0.0.1/$port"
read -r -t 30 refusal <&4 || fail "the second client was told nothing"
grep -q '"type":"failed"' <<<"$refusal" || fail "unexpected refusal: $refusal"
grep -q 'another client is connected' <<<"$refusal" || fail "unclear refusal: $refusal"
if read -r -t 10 more <&4; then fail "the second client was not closed: $more"; fi
exec 4<&-

echo '{"id": 2, "cmd": "quit"}' >&3
read -r -t 30 reply <&3 || fail "no reply to quit"
grep -q '"id":2' <<<"$reply" || fail "unexpected reply to quit: $reply"
for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the game did not quit"
wait "$pid" || fail "the game's exit status was $?"
pid=""
echo "window automation: served, refused a second client, quit"
