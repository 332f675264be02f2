#!/usr/bin/env bash
# Takes the screenshots of this folder in a landscape and a portrait window
# under Xvfb, offline (no network time, a temporary cloud folder):
#   docs/screenshots/take.sh [POUTY]        default build/pouty
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {  # name width height scenario [extra args...]
  local name=$1 w=$2 h=$3 scenario=$4
  shift 4
  local d=$work/$name-$(basename "$scenario" .yaml)
  xvfb-run -a -s "-screen 0 1600x1600x24" \
    "$pouty" --windowed --language EN --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set window_width="$w" --set window_height="$h" "$@" --scenario "$scenario"
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$here/$(basename "$f" .png)_$name.png"; done
}
level_up_save() {  # a player 1 coin short of the second level, consent given
  mkdir -p "$1/data"
  cat >"$1/data/save1.save" <<'JSON'
{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true},
 "i_currentBalance": {"int": 79}, "i_totalBalance": {"int": 79}, "i_scoreBalance": {"int": 79}}
JSON
}
# A loopback time server that never answers keeps the loading screen up for
# the length of the time check, long enough for its picture.
python3 -c 'import socket,sys,time
s=socket.socket(socket.AF_INET,socket.SOCK_DGRAM); s.bind(("127.0.0.1",0))
open(sys.argv[1],"w").write(str(s.getsockname()[1])); time.sleep(900)' "$work/port" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
while [[ ! -s $work/port ]]; do sleep 0.1; done
port=$(cat "$work/port")
silent=(--set ntp_host=127.0.0.1 --set ntp_port="$port" --set ntp_timeout_ms=4000)
pids=()
for o in "landscape 1280 720" "portrait 720 1280"; do
  set -- $o
  shoot "$1" "$2" "$3" "$here/tour.yaml" &
  pids+=($!)
  level_up_save "$work/$1-level_up"
  shoot "$1" "$2" "$3" "$here/level_up.yaml" "${silent[@]}" &
  pids+=($!)
done
status=0
for j in "${pids[@]}"; do wait "$j" || status=1; done
exit $status
