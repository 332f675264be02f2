#!/usr/bin/env bash
# The layout scenario in English and Russian, headless, or in a window under
# Xvfb with "window" as the third argument (real font metrics):
#   layout.sh POUTY SCENARIO [window]
# Network time is off and the cloud folder is temporary: nothing leaves
# this machine.
set -uo pipefail
pouty=$1 scenario=$2 mode=${3:-headless}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The greeting has a second line late in the evening: run where it is 15:00
# now (Etc/GMT-N is N hours east of UTC), so the steps are the same at any hour.
utc=$((10#$(date -u +%H)))
east=$(( (15 - utc + 24) % 24 ))
(( east > 14 )) && east=$((east - 24))
if (( east >= 0 )); then export TZ="Etc/GMT-$east"; else export TZ="Etc/GMT+$((-east))"; fi
status=0
for lang in EN Standard; do
  how=(--headless)
  launch=()
  if [[ $mode == window ]]; then
    how=(--windowed --set audio=false)
    launch=(xvfb-run -a -s "-screen 0 2000x2000x24")
  fi
  d=$work/$lang
  ${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE --set story_reading_speed=0 \
    --scenario "$scenario" 2>"$work/err-$lang"
  rc=$?
  if [[ $rc != 0 ]]; then
    grep -v '^\[info\]' "$work/err-$lang" >&2
    echo "layout: $lang ($mode) exited $rc" >&2
    status=1
  fi
done
exit $status
