#!/usr/bin/env bash
# Screenshots of the board games mid-round at the four window sizes every
# screen is checked at, in English and Russian, under Xvfb and offline (no
# network time, a temporary cloud folder, the clock pinned at 14:00 UTC):
#   docs/screenshots/boards.sh [POUTY [OUT]]
# Defaults: build/pouty, and build/screenshots/boards/ (not committed).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/boards}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {  # language width height
  local lang=$1 w=$2 h=$3
  local d=$work/$lang-${w}x$h
  mkdir -p "$d/data"
  echo '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true}}' >"$d/data/save1.save"
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --seed 1 --set puzzle_seed=1 --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set story_reading_speed=0 \
    --set clock=2026-06-15T14:00:00+00:00 --set window_width="$w" --set window_height="$h" \
    --scenario "$here/boards_tour.yaml" 2>"$d/err" || { cat "$d/err" >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
pids=()
for lang in EN Standard; do
  for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
    shoot "$lang" $size &
    pids+=($!)
  done
done
status=0
for j in "${pids[@]}"; do wait "$j" || status=1; done
exit $status
