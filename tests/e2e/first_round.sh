#!/usr/bin/env bash
# A first visit and the next start on the same data folder, headless, or in
# a window under Xvfb with "window" as the fourth argument:
#   first_round.sh POUTY FIRST_SCENARIO NEXT_SCENARIO [window]
# Network time is switched off and the cloud folder lies in the temporary
# folder, so nothing leaves this machine.
set -uo pipefail
pouty=$1 first=$2 next=$3 mode=${4:-headless}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
launch=()
[[ $mode == window ]] && launch=(xvfb-run -a -s "-screen 0 1600x1600x24")
run() {
  local how=(--headless)
  [[ $mode == window ]] && how=(--windowed --set audio=false)
  ${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --language EN --data-dir "$work/data" --config-dir "$work/config" \
    --set ntp_host= --set cloud_folder="$work/cloud" --set region_code=DE --set story_reading_speed=0 \
    --scenario "$1" 2>"$work/err"
  local rc=$?
  if [[ $rc != 0 ]]; then
    cat "$work/err" >&2
    echo "first_round: $1 exited $rc" >&2
    exit 1
  fi
}
run "$first"
[[ -f $work/data/save1.save ]] || { echo "first_round: no save file after the first visit" >&2; exit 1; }
run "$next"
exit 0
