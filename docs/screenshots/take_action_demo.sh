#!/usr/bin/env bash
# Takes the action demo's screenshots at 1280x720, 720x1280, 1920x1080 and
# 800x600 under Xvfb, offline, into an untracked folder:
#   docs/screenshots/take_action_demo.sh [POUTY [OUT]]
# defaults build/pouty and build/screenshots/action_demo. README shows one
# picture of the set, shrunk with pngquant.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/action_demo}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 1280x720 720x1280 1920x1080 800x600; do
  w=${size%x*} h=${size#*x} d=$work/$size
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --scene ActionDemo --language EN --seed 1 --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" \
    --set window_width="$w" --set window_height="$h" --scenario "$here/../../tests/e2e/action_demo.yaml"
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_$size.png"; done
done
ls "$out"
