#!/usr/bin/env bash
# Runs the game in a window under Xvfb with the smoke scenario, then checks
# that the screenshot it saved is not blank.
#   window_smoke.sh POUTY PNG_CHECK SCENARIO
set -euo pipefail
pouty=$1 check=$2 scenario=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$pouty" --language EN --data-dir "$work/data" --config-dir "$work/config" \
  --set audio=false --set ntp_host= --set cloud_folder="$work/cloud" --scenario "$scenario"
"$check" "$work/data/screenshots/smoke.png"
