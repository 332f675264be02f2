#!/usr/bin/env bash
# Changes every setting, quits, and starts again on the same data and config
# folders, headless, or in a window under Xvfb with "window" as the fourth
# argument:
#   settings_restart.sh POUTY CHANGE_SCENARIO APPLIED_SCENARIO [window]
# No --language (the stored choice must decide the second start); network
# time is off and the cloud folder is temporary, so nothing leaves this
# machine.
set -uo pipefail
pouty=$1 change=$2 applied=$3 mode=${4:-headless}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
launch=()
[[ $mode == window ]] && launch=(xvfb-run -a -s "-screen 0 1600x1600x24")
run() {
  local how=(--headless)
  [[ $mode == window ]] && how=(--set audio=false)
  ${launch[@]+"${launch[@]}"} "$pouty" "${how[@]}" --data-dir "$work/data" --config-dir "$work/config" \
    --set ntp_host= --set cloud_folder="$work/cloud" --set region_code=DE --set system_language=English \
    --set story_reading_speed=0 --set window_width=1280 --set window_height=720 \
    --set clock=2026-06-10T15:00:00+03:00 --seed 3 \
    --scenario "$1" 2>"$work/err"
  local rc=$?
  if [[ $rc != 0 ]]; then
    cat "$work/err" >&2
    echo "settings_restart: $1 exited $rc" >&2
    exit 1
  fi
}
run "$change"
run "$applied"
exit 0
