#!/usr/bin/env bash
# Four starts of play on one data folder with the device clock pinned: three
# on consecutive days, then one after two weeks away. The network-time check
# is answered by a responder on 127.0.0.1, so the daily flag is the real one
# and nothing leaves this machine.
#   visits.sh POUTY NTP_RESPONDER SCENARIO_FOLDER
set -uo pipefail
pouty=$1 responder=$2 dir=$3
work=$(mktemp -d)
mkfifo "$work/hold"
# The responder lives while this script holds its stdin open.
"$responder" <"$work/hold" >"$work/port" &
rpid=$!
exec 3>"$work/hold"
trap 'exec 3>&-; wait "$rpid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -s $work/port ]] && break; sleep 0.1; done
port=$(head -1 "$work/port")
[[ -n $port ]] || { echo "visits: the NTP responder did not start" >&2; exit 1; }
visit() {
  "$pouty" --headless --language EN --data-dir "$work/data" --config-dir "$work/config" \
    --set ntp_host=127.0.0.1 --set ntp_port="$port" --set ntp_timeout_ms=5000 \
    --set cloud_folder="$work/cloud" --set region_code=DE --set story_reading_speed=0 \
    --set clock="$1" --scenario "$dir/$2" 2>"$work/err"
  local rc=$?
  if [[ $rc != 0 ]]; then
    cat "$work/err" >&2
    echo "visits: $2 at $1 exited $rc" >&2
    exit 1
  fi
}
visit 2027-03-01T18:00:00+03:00 first.yaml
visit 2027-03-02T18:30:00+03:00 next_day.yaml
visit 2027-03-03T19:00:00+03:00 third_day.yaml
visit 2027-03-17T19:00:00+03:00 two_weeks_later.yaml
exit 0
