#!/usr/bin/env bash
# Every malformed data asset stops the start with exit status 1 and one line on standard error
# naming the file, the entry and the problem, before any world runs (no save is even opened).
# Usage: malformed_assets_test.sh ZEDLINE SOURCE_DIR
set -euo pipefail
game="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME FILE EXPECTED SED-EXPRESSION: breaks FILE of a fresh copy of the content with the
# expression and expects one line holding FILE's name and EXPECTED.
check() {
  local name="$1" file="$2" expected="$3" edit="$4"
  rm -rf "$work/content" "$work/save.db"
  mkdir -p "$work/content"
  cp -r "$source/content/data" "$work/content/"
  sed -i -e "$edit" "$work/content/data/$file"
  set +e
  ZEDLINE_CONTENT_DIR="$work/content" "$game" --headless --save "$work/save.db" >"$work/out" 2>"$work/err"
  local status=$?
  set -e
  local lines
  lines="$(wc -l <"$work/err")"
  local problem=""
  [ "$status" -eq 1 ] || problem="exit status $status"
  [ "$lines" -eq 1 ] || problem="$problem; $lines lines on stderr"
  grep -qF "$(basename "$file")" "$work/err" || problem="$problem; the file is not named"
  grep -qF -- "$expected" "$work/err" || problem="$problem; no '$expected'"
  grep -q "json.exception" "$work/err" && problem="$problem; a raw library message"
  [ -e "$work/save.db" ] && problem="$problem; a world started (the save was opened)"
  if [ -n "$problem" ]; then
    echo "FAIL $name:$problem" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$work/err")"
  fi
}

check "zombie asset not JSON" zombies.json "not valid JSON" '1s/^/{{/'
check "weapon asset not JSON" weapons.json "not valid JSON" '$s/$/]]/'
check "zombie value of the wrong type" zombies.json "expected" '0,/"maxHealth": *[0-9.]*/s//"maxHealth": "lots"/'
check "absurd zombie health" zombies.json "maxHealth" '0,/"maxHealth": *[0-9.]*/s//"maxHealth": 9.2e18/'
check "animator state of absurd length" animators/zombie.json "out of range" '0,/"length": *[0-9.]*/s//"length": 9.2e18/'
check "animator not JSON" animators/brute.json "not valid JSON at byte" '1s/^/[/'
check "player profile not JSON" player_profile.json "not valid JSON" '1s/^/x/'
check "zones not JSON" zones.json "not valid JSON" '1s/^/x/'

[ "$failures" -eq 0 ] || { echo "$failures malformed assets were not refused cleanly" >&2; exit 1; }
