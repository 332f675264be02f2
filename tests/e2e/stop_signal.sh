#!/usr/bin/env bash
# SIGTERM and SIGINT end a headless run cleanly: exit 0, the play time saved.
#   stop_signal.sh POUTY
set -uo pipefail
pouty=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for sig in TERM INT; do
  rm -rf "$work/data"
  "$pouty" --headless --seconds 1000000 --data-dir "$work/data" --config-dir "$work/config" \
    --set ntp_host= --set cloud_folder="$work/cloud" 2>"$work/err" &
  pid=$!
  # Waits for the save to have loaded (not a time limit on the game).
  for _ in $(seq 200); do
    grep -q "ClothesController Init" "$work/data/pouty.log" 2>/dev/null && break
    sleep 0.1
  done
  kill -"$sig" "$pid"
  wait "$pid"
  rc=$?
  if [[ $rc != 0 ]] || ! grep -q "Stopping on signal" "$work/data/pouty.log" ||
    ! grep -q '"GameTime"' "$work/data/save1.save" 2>/dev/null; then
    echo "stop_signal: SIG$sig gave exit $rc; play time saved: $(grep -c GameTime "$work/data/save1.save" 2>/dev/null)" >&2
    tail -5 "$work/err" >&2
    failed=1
  fi
done
exit $failed
