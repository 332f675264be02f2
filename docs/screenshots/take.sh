#!/usr/bin/env bash
# Takes the full set of screenshots under Xvfb, offline (no network time, a
# temporary cloud folder), at 1280x720, 720x1280, 1920x1080 and 800x600, in
# English and Russian, into an untracked folder:
#   docs/screenshots/take.sh [POUTY [OUT]]   default build/pouty, build/screenshots
# Files are named <picture>_<language>_<width>x<height>.png. The clock is
# moved to an afternoon hour (by time zone) so every run shows the same room
# and greeting.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Etc/GMT-N is N hours east of UTC; pick the zone where it is 15:00 now.
utc=$((10#$(date -u +%H)))
east=$(( (15 - utc + 24) % 24 ))
(( east > 14 )) && east=$((east - 24))
if (( east >= 0 )); then zone="Etc/GMT-$east"; else zone="Etc/GMT+$((-east))"; fi
shoot() {  # language width height scenario
  local lang=$1 w=$2 h=$3 scenario=$4
  local d=$work/$lang-${w}x$h-$(basename "$scenario" .yaml)
  TZ=$zone xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 --set window_width="$w" --set window_height="$h" \
    --scenario "$scenario" >"$d.log" 2>&1 || { echo "take.sh: $lang ${w}x$h failed:" >&2; tail -5 "$d.log" >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
pids=()
for lang in EN Standard; do
  for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
    set -- $size
    shoot "$lang" "$1" "$2" "$here/pictures.yaml" &
    pids+=($!)
  done
done
status=0
for j in "${pids[@]}"; do wait "$j" || status=1; done
echo "take.sh: pictures in $out"
exit $status
