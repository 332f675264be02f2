#!/usr/bin/env bash
# Runs one scenario headless in fresh folders.
#   run_scenario.sh POUTY SCENARIO [EXPECTED_EXIT [TEXT_EXPECTED_ON_STDERR [POUTY_ARGS...]]]
set -uo pipefail
pouty=$1 scenario=$2 want=${3:-0} text=${4:-}
shift $(( $# < 4 ? $# : 4 ))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$pouty" --headless --language EN --data-dir "$work/data" --config-dir "$work/config" \
  --set ntp_host= --set cloud_folder="$work/cloud" \
  "$@" --scenario "$scenario" 2>"$work/err"
rc=$?
if [[ $rc != "$want" ]]; then
  cat "$work/err" >&2
  echo "run_scenario: exit $rc, wanted $want" >&2
  exit 1
fi
if [[ -n $text ]] && ! grep -qF -- "$text" "$work/err"; then
  cat "$work/err" >&2
  echo "run_scenario: stderr lacks: $text" >&2
  exit 1
fi
exit 0
