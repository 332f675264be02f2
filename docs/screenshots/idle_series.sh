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
xpid=""
gpid=""
cleanup() {
  [[ -n $gpid ]] && kill "$gpid" 2>/dev/null && wait "$gpid" 2>/dev/null
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 200 259); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  mkdir -p "$work/fb"
  Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp -fbdir "$work/fb" >"$work/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 100); do
    [[ -S /tmp/.X11-unix/X$n ]] && break
    kill -0 "$xpid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$xpid" 2>/dev/null && [[ -S /tmp/.X11-unix/X$n ]]; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xpid" 2>/dev/null || true
  xpid=""
done
[[ -n $xpid ]] || { echo "idle_series.sh: no free X display" >&2; exit 1; }

# The first visit up to the offline greeting, then the game sits still.
cat >"$work/greeting.yaml" <<'EOF'
- clock: "2026-03-10T15:00:00+01:00"
- tap: Main/UI/Dialogue/Box
- tap: Main/UI/Dialogue/Box
- tap: Main/UI/Dialogue/Box
- tap_text: "I agree"
- expect_text: "Deal. Now stop getting distracted."
- tap: Main/UI/Dialogue/Box
- expect_text: "Internet's down again? And your clock's lying. Fine, we'll play the old-fashioned way."
- wait: 60
EOF
d=$work/run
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
echo "idle_series.sh: $frames pictures in $out"
