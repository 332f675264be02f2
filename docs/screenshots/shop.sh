#!/usr/bin/env bash
# The shop's screenshots under Xvfb, offline (no network time, a temporary
# cloud folder), at 1280x720, 720x1280, 1920x1080 and 800x600, in English
# and Russian, into an untracked folder:
#   docs/screenshots/shop.sh [POUTY [OUT]]   default build/pouty, build/screenshots/shop
# Each run starts on a save with 2000 coins, a total of 1600 (level 3) and
# consent answered, and walks shop_tour.yaml: every tab, the palette and the
# interstitial of the first closing. Files are named
# <picture>_<language>_<width>x<height>.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/shop}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {  # language width height
  local lang=$1 w=$2 h=$3
  local d=$work/$lang-${w}x$h
  mkdir -p "$d/data"
  printf '{\n\t"GDPR": {"int": 1},\n\t"i_currentBalance": {"int": 2000},\n\t"i_totalBalance": {"int": 1600}\n}\n' \
    >"$d/data/save1.save"
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 --set clock=2026-06-10T15:00:00+03:00 \
    --set window_width="$w" --set window_height="$h" \
    --scenario "$here/shop_tour.yaml" >"$d.log" 2>&1 || { echo "shop.sh: $lang ${w}x$h failed:" >&2; tail -5 "$d.log" >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
status=0
for lang in EN Standard; do  # four games at a time
  pids=()
  for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
    set -- $size
    shoot "$lang" "$1" "$2" &
    pids+=($!)
  done
  for j in "${pids[@]}"; do wait "$j" || status=1; done
done
echo "shop.sh: pictures in $out"
exit $status
