#!/usr/bin/env bash
# The clothes tester started on its own scene with the fixture folder as
# <data>/Clothes, headless, or in a window under Xvfb with "window" as the
# fourth argument:
#   clothes_tester.sh POUTY SCENARIO FIXTURE_FOLDER [window]
set -uo pipefail
pouty=$1 scenario=$2 fixture=$3 mode=${4:-headless}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data/Clothes"
cp "$fixture"/*.png "$work/data/Clothes/"
launch=() how=(--headless)
[[ $mode == window ]] && launch=(xvfb-run -a -s "-screen 0 1600x1600x24") && how=(--windowed --set audio=false)
${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --scene ClothesTester --language EN --data-dir "$work/data" \
  --config-dir "$work/config" --set ntp_host= --set cloud_folder="$work/cloud" --set story_reading_speed=0 \
  --scenario "$scenario" 2>"$work/err"
rc=$?
if [[ $rc != 0 ]]; then
  cat "$work/err" >&2
  echo "clothes_tester: exited $rc" >&2
  exit 1
fi
[[ $mode != window || -s $work/data/screenshots/clothes_tester.png ]] || { echo "clothes_tester: no screenshot" >&2; exit 1; }
exit 0
