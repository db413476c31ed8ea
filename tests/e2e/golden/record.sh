#!/bin/sh
# Re-records the golden replays with the given zedline binary (see README.md beside this file).
set -eu
zedline=${1:?usage: record.sh path/to/zedline}
here=$(dirname "$0")
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
"$zedline" --headless --autoplay stage --zone 0 --seed 3 --save "$save/stage.db" --record "$here/stage_zone0.jsonl" 2>/dev/null
"$zedline" --headless --autoplay bonus --seed 4 --save "$save/bonus.db" --record "$here/bonus.jsonl" 2>/dev/null
