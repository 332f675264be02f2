#!/usr/bin/env bash
# The layout scenario in English and Russian, headless, or in a window under
# Xvfb with "window" as the third argument (real font metrics); "returning"
# as the fourth starts on a save whose consent is given, with the house
# banner on:
#   layout.sh POUTY SCENARIO [headless|window] [first|returning]
# Network time is off and the cloud folder is temporary: nothing leaves
# this machine. The clock is pinned to an afternoon, so the greeting has the
# same lines at any hour.
set -uo pipefail
pouty=$1 scenario=$2 mode=${3:-headless} visit=${4:-first}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for lang in EN Standard; do
  how=(--headless)
  launch=()
  if [[ $mode == window ]]; then
    how=(--windowed --set audio=false)
    launch=(xvfb-run -a -s "-screen 0 2000x2000x24")
  fi
  d=$work/$lang
  mkdir -p "$d/data"
  if [[ $visit == returning ]]; then
    echo '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true}}' >"$d/data/save1.save"
  fi
  ${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE --set story_reading_speed=0 \
    --seed 1 --set puzzle_seed=1 \
    --set clock=2026-06-10T15:00:00+03:00 \
    --scenario "$scenario" 2>"$work/err-$lang"
  rc=$?
  if [[ $rc != 0 ]]; then
    grep -v '^\[info\]' "$work/err-$lang" >&2
    echo "layout: $lang ($mode) exited $rc" >&2
    status=1
  fi
done
exit $status
