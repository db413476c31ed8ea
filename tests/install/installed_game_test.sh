#!/usr/bin/env bash
# An installed copy runs on its own: installed under a temporary prefix, moved elsewhere, run
# from / with no content variable and the source tree out of sight (covered by an empty folder
# in a mount namespace of its own, where the system allows one), it plays an autoplay level and
# keeps its save between runs.
# Usage: installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/installed" >/dev/null
[ -x "$work/installed/bin/zedline" ] || fail "no bin/zedline under the prefix"
[ -f "$work/installed/share/zedline/content/data/zones.json" ] || fail "no content under share/zedline"
# Nothing may point back at where it was installed or built: the whole prefix moves.
mv "$work/installed" "$work/moved"
game="$work/moved/bin/zedline"
save="$work/home/save.db"

dollars() { sqlite3 "$save" "SELECT value FROM entries WHERE key = 'dollars'"; }

mkdir -p "$work/empty"
# A sanitizer build's leak suppressions live in the source tree, which is about to be hidden.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) ]]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/lsan.supp}"
fi
if unshare -m true 2>/dev/null; then
  echo "the source tree $source is hidden from the game"
  play() { env -u ZEDLINE_CONTENT_DIR unshare -m sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' \
             sh "$work/empty" "$source" "$game" --headless --autoplay stage --save "$save"; }
else
  echo "no mount namespace here: the source tree stays in sight (the prefix is still moved)"
  play() { env -u ZEDLINE_CONTENT_DIR "$game" --headless --autoplay stage --save "$save"; }
fi

cd /
first="$(play)"
echo "$first"
grep -q "stage, zone 0: result: won" <<<"$first" || fail "the first level was not won"
after_first="$(dollars)"
[ -n "$after_first" ] || fail "the save holds no dollars after the first run"

second="$(play)"
echo "$second"
grep -q "result: won" <<<"$second" || fail "the second level was not won"
after_second="$(dollars)"
[ "$after_second" -gt "$after_first" ] || fail "dollars went from $after_first to $after_second: the save was not kept"
echo "installed copy: two levels won, dollars $after_first then $after_second"
