#!/usr/bin/env bash
# Takes the timed puzzles' screenshots at 1280x720, 720x1280, 1920x1080 and
# 800x600 under Xvfb, offline, in English and Russian, into an untracked
# folder (default build/screenshots/timed):
#   docs/screenshots/take_timed.sh [POUTY [OUT]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/timed}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A pinned afternoon: the same greeting and room light whenever they are taken.
clock=2026-03-10T15:00:00+01:00
shoot() {  # width height language
  local w=$1 h=$2 lang=$3 d=$work/$1x$2-$3
  mkdir -p "$d/data"
  printf '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}}\n' >"$d/data/save1.save"
  local scenario=$here/timed.yaml
  if [[ $lang == Standard ]]; then
    scenario=$d/timed_ru.yaml
    sed -f "$here/timed_ru.sed" "$here/timed.yaml" >"$scenario"
  fi
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --seed 5 --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set story_reading_speed=0 --set clock="$clock" \
    --set window_width="$w" --set window_height="$h" --scenario "$scenario"
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${w}x${h}_$lang.png"; done
}
pids=()
for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
  for lang in EN Standard; do
    shoot $size $lang &
    pids+=($!)
  done
done
status=0
for j in "${pids[@]}"; do wait "$j" || status=1; done
exit $status
