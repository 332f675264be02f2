#!/usr/bin/env bash
# A timed-puzzle scenario, headless, on a save whose consent is already
# given, with a pinned seed; run twice, and the deals the game logged
# (cards, tasks, symbols, tiles) must match line for line:
#   timed_puzzle.sh POUTY SCENARIO DEAL_PATTERN [SEED]
# Network time is off and the cloud folder is temporary: nothing leaves
# this machine.
set -uo pipefail
pouty=$1 scenario=$2 pattern=$3 seed=${4:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A pinned afternoon: the greeting (one line more late in the evening) and
# the room are the same whenever the run happens.
clock=2026-03-10T15:00:00+01:00
run() {  # name
  local d=$work/$1
  mkdir -p "$d/data"
  printf '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}}\n' >"$d/data/save1.save"
  "$pouty" --headless --language EN --seed "$seed" --data-dir "$d/data" --config-dir "$d/config" \
    --set ntp_host= --set cloud_folder="$d/cloud" --set story_reading_speed=0 --set clock="$clock" \
    --scenario "$scenario" 2>"$d/err"
  local rc=$?
  if [[ $rc != 0 ]]; then
    cat "$d/err" >&2
    echo "timed_puzzle: $scenario exited $rc" >&2
    exit 1
  fi
  grep -E -- "$pattern" "$d/err" | sed 's/^[^]]*\] *//' >"$d/deals"
}
run first
run second
if [[ ! -s $work/first/deals ]]; then
  echo "timed_puzzle: no line matching '$pattern' was logged" >&2
  exit 1
fi
if ! diff "$work/first/deals" "$work/second/deals" >&2; then
  echo "timed_puzzle: two runs with seed $seed dealt differently" >&2
  exit 1
fi
exit 0
