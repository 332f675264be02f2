#!/usr/bin/env bash
# What the window really shows while the game idles on the greeting, as a
# series of pictures: Xvfb's own framebuffer every STEP seconds, so the
# frames the game redraws only in part are seen as they are (its scenario
# screenshots draw a whole frame). Offline, silent, at 1280x720, into an
# untracked folder:
#   docs/screenshots/idle_series.sh [POUTY [OUT [FRAMES [STEP]]]]
#   defaults: build/pouty, build/screenshots/idle, 40 frames, 0.1 s
# Her breath and blinks, frame by frame: compare two series (one build and
# another) by eye, or with idle_series.py compare BEFORE AFTER.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/idle}
frames=${3:-40}
step=${4:-0.1}
mkdir -p "$out"
work=$(mktemp -d)
gpid=""
cleanup() {
  [[ -n $gpid ]] && kill "$gpid" 2>/dev/null && wait "$gpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/fb"

# The first visit up to the offline greeting, then the game sits still.
cp "$here/../../bench/greeting.yaml" "$work/greeting.yaml"
# Long enough for the series; then the game ends and so does its X server.
awk -v n="$frames" -v s="$step" 'BEGIN {printf "- wait: %d\n", n * s * 2 + 5}' >>"$work/greeting.yaml"
d=$work/run
xvfb-run -a -s "-screen 0 1280x720x24 -fbdir $work/fb" \
  "$pouty" --windowed --language EN --data-dir "$d/data" --config-dir "$d/config" --set audio=false \
  --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE --set story_reading_speed=0 \
  --seed 5 --scenario "$work/greeting.yaml" 2>"$work/game.log" &
gpid=$!
for _ in $(seq 600); do
  grep -qF "Story nika: Internet's down again?" "$work/game.log" && break
  kill -0 "$gpid" 2>/dev/null || { tail -5 "$work/game.log" >&2; exit 1; }
  sleep 0.05
done
sleep 2
for i in $(seq -w 1 "$frames"); do
  cp "$work/fb/Xvfb_screen0" "$work/frame_$i.xwd"
  sleep "$step"
done
python3 "$here/idle_series.py" png "$out" "$work"/frame_*.xwd
wait "$gpid" || true
gpid=""
echo "idle_series.sh: $frames pictures in $out"
