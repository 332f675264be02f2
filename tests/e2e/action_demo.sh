#!/usr/bin/env bash
# Runs the action demo's scenario in fresh folders, headless, or with
# "window" in a window under Xvfb, checking that its screenshot is not blank.
#   action_demo.sh POUTY SCENARIO [window PNG_CHECK]
set -euo pipefail
pouty=$1 scenario=$2 mode=${3:-headless} check=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--scene ActionDemo --language EN --seed 1 --data-dir "$work/data" --config-dir "$work/config"
      --set audio=false --set ntp_host= --set cloud_folder="$work/cloud" --scenario "$scenario")
if [[ $mode == window ]]; then
  xvfb-run -a -s "-screen 0 1600x1200x24" "$pouty" --windowed "${args[@]}"
  "$check" "$work/data/screenshots/action_demo.png"
else
  "$pouty" --headless "${args[@]}"
fi
