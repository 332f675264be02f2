#!/usr/bin/env bash
# A headless run against a network-time host on 127.0.0.1 that never answers:
# the wait for it passes in real time, so the game still starts within
# --seconds 2 and the play time saved grows by about the wait, not by the
# hundreds of seconds fast headless frames would make of it.
#   slow_time_host.sh POUTY
set -uo pipefail
pouty=$1
work=$(mktemp -d)
python3 -c 'import socket,sys,time
s=socket.socket(socket.AF_INET,socket.SOCK_DGRAM); s.bind(("127.0.0.1",0))
open(sys.argv[1],"w").write(str(s.getsockname()[1])); time.sleep(120)' "$work/port" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.05; done
mkdir -p "$work/data"
# A returning player who gave consent, with a minute of play.
cat >"$work/data/save1.save" <<'JSON'
{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true}}
JSON
"$pouty" --headless --seconds 2 --language EN --data-dir "$work/data" --config-dir "$work/config" \
  --set ntp_host=127.0.0.1 --set ntp_port="$(cat "$work/port")" --set ntp_timeout_ms=700 \
  --set cloud_folder="$work/cloud" --set clock=2026-03-10T15:00:00+01:00 2>"$work/err" || { cat "$work/err" >&2; echo "slow_time_host: pouty failed" >&2; exit 1; }
log=$work/data/pouty.log
grep -q "Network time check failed" "$log" || { echo "slow_time_host: the check did not time out" >&2; exit 1; }
grep -q "main: Start" "$log" || { echo "slow_time_host: the game did not start within --seconds 2" >&2; exit 1; }
python3 - "$work/data/save1.save" <<'PY' || exit 1
import json, sys
t = json.load(open(sys.argv[1]))["GameTime"]["float"]
if not 62 <= t <= 66:
    sys.exit(f"slow_time_host: GameTime {t}, wanted 60 + about 2.7 s")
PY
exit 0
