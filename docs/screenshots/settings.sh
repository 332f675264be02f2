#!/usr/bin/env bash
# Takes the settings windows (the player's settings, its focus, the
# delete-data question, the developer panel's entry) and the clothes tester
# on the fixture folder tests/settings/clothes under Xvfb, offline, at
# 1280x720, 720x1280, 1920x1080 and 800x600, in English and Russian, into an
# untracked folder:
#   docs/screenshots/settings.sh [POUTY [OUT]]   default build/pouty, build/screenshots/settings
# Files are named <picture>_<language>_<width>x<height>.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/settings}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {  # language width height [scene]
  local lang=$1 w=$2 h=$3 scene=${4:-Main}
  local d=$work/$lang-${w}x$h-$scene scenario=$here/settings.yaml
  if [[ $scene == ClothesTester ]]; then
    mkdir -p "$d/data/Clothes"
    cp "$here"/../../tests/settings/clothes/*.png "$d/data/Clothes/"
    scenario=$here/../../content/scenarios/clothes_tester.yaml
  fi
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --scene "$scene" --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 --set clock=2026-06-10T15:00:00+03:00 --seed 7 \
    --set window_width="$w" --set window_height="$h" \
    --scenario "$scenario" >"$d.log" 2>&1 || { echo "settings.sh: $lang ${w}x$h failed:" >&2; tail -5 "$d.log" >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
status=0
for lang in EN Standard; do  # eight games at a time
  pids=()
  for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
    set -- $size
    shoot "$lang" "$1" "$2" &
    pids+=($!)
    shoot "$lang" "$1" "$2" ClothesTester &
    pids+=($!)
  done
  for j in "${pids[@]}"; do wait "$j" || status=1; done
done
echo "settings.sh: pictures in $out"
exit $status
