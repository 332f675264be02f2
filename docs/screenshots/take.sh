#!/usr/bin/env bash
# Takes the full set of screenshots under Xvfb, offline (no network time, a
# temporary cloud folder), at 1280x720, 720x1280, 1920x1080 and 800x600, in
# English and Russian, into an untracked folder:
#   docs/screenshots/take.sh [POUTY [OUT]]   default build/pouty, build/screenshots
# Files are named <picture>_<language>_<width>x<height>.png. The clock is
# pinned to an afternoon so every run shows the same room and greeting, and
# every 2048 round starts on one board with the tiles 2 to 128.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {  # language width height scenario
  local lang=$1 w=$2 h=$3 scenario=$4
  local d=$work/$lang-${w}x$h-$(basename "$scenario" .yaml)
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 --set clock=2026-06-10T15:00:00+03:00 \
    --set game2048_board="2 4 8 16 / 128 64 32 . / 4 2 . . / 2 . . ." \
    --set window_width="$w" --set window_height="$h" \
    --scenario "$scenario" >"$d.log" 2>&1 || { echo "take.sh: $lang ${w}x$h failed:" >&2; tail -5 "$d.log" >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
status=0
for lang in EN Standard; do  # four games at a time
  pids=()
  for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
    set -- $size
    shoot "$lang" "$1" "$2" "$here/pictures.yaml" &
    pids+=($!)
  done
  for j in "${pids[@]}"; do wait "$j" || status=1; done
done
echo "take.sh: pictures in $out"
exit $status
