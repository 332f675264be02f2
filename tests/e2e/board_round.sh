#!/usr/bin/env bash
# One board game's scenario, headless, on a returning player's data folder
# (consent given), with the seeds pinned so the boards and Nika's moves
# repeat whatever else the game draws (puzzle_seed), lines shown whole, no
# network time and a temporary cloud folder, so nothing leaves this
# machine; the clock stands at 14:00 UTC:
#   board_round.sh POUTY SCENARIO [SEED]
set -uo pipefail
pouty=$1 scenario=$2 seed=${3:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cat >"$work/data/save1.save" <<'JSON'
{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true}}
JSON
"$pouty" --headless --language EN --seed "$seed" --set puzzle_seed="$seed" --data-dir "$work/data" --config-dir "$work/config" \
  --set ntp_host= --set cloud_folder="$work/cloud" --set story_reading_speed=0 --set clock=2026-06-15T14:00:00+00:00 \
  --scenario "$scenario" 2>"$work/err"
rc=$?
if [[ $rc != 0 ]]; then
  cat "$work/err" >&2
  echo "board_round: $scenario exited $rc" >&2
  exit 1
fi
exit 0
