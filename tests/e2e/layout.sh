#!/usr/bin/env bash
# The layout scenario in English and Russian, headless, or in a window under
# Xvfb with "window" as the third argument (real font metrics):
#   layout.sh POUTY SCENARIO [window]
# Network time is off and the cloud folder is temporary: nothing leaves
# this machine. The clock is pinned to an afternoon, so the greeting has the
# same lines at any hour.
set -uo pipefail
pouty=$1 scenario=$2 mode=${3:-headless}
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
  ${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE --set story_reading_speed=0 \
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
