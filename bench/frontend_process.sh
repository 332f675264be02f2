#!/usr/bin/env bash
# Whole-process figures of the game in a window under Xvfb at 1280x720,
# side by side with bench/render/bare_sdl.cpp (a window, a renderer, one
# rectangle and one line of text at 60 frames a second), both built here in
# Release. Runs interleaved, RUNS times each (default 5), and prints medians:
#   first  cold start to the first presented frame, ms (launch to the
#          program's own "First frame presented (unix ms N)" line)
#   rss    resident memory 5 s after launch, MB (/proc/PID/status VmRSS)
#   cpu    CPU time while idle from 5 s to 15 s, % of one core (/proc/PID/stat)
# Goals: first within 1.1x of bare, rss within bare + 30 MB, cpu at most bare's.
#   bench/frontend_process.sh [RUNS]
# POUTY_ARGS adds arguments to the game's command line (e.g. "--scene
# Placeholder" for the front end without the game's scene).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${1:-5}
BUILD=${POUTY_BENCH_BUILD:-$ROOT/build-bench}
if [[ ! -f $BUILD/build.ninja ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --target pouty bare_sdl >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf -- '- wait: 15\n' >"$work/idle.yaml"
TICK=$(getconf CLK_TCK)

# measure NAME CMD...: one run; appends "first rss cpu" to $work/NAME.
measure() {
  local name=$1
  shift
  local log="$work/$name.log"
  local t0
  t0=$(date +%s%3N)
  "$@" 2>"$log" &
  local pid=$!
  # xvfb-run forks; follow it to the program itself.
  local prog=""
  for _ in $(seq 100); do
    prog=$(pgrep -n -P "$pid" -f "$PROG_PATTERN" 2>/dev/null || true)
    [[ -z $prog ]] && prog=$(pgrep -n -f "^$PROG_PATTERN" 2>/dev/null || true)
    [[ -n $prog ]] && break
    sleep 0.05
  done
  local left=$((t0 + 5000 - $(date +%s%3N)))
  ((left > 0)) && sleep "$(awk -v ms="$left" 'BEGIN {print ms / 1000}')"
  local rss cpu5 cpu15
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$prog/status")
  cpu5=$(awk '{print $14 + $15}' "/proc/$prog/stat")
  sleep 10
  cpu15=$(awk '{print $14 + $15}' "/proc/$prog/stat")
  wait "$pid" || true
  local first
  first=$(grep -o 'unix ms [0-9]*' "$log" | head -1 | awk '{print $3}')
  awk -v f="$((first - t0))" -v r="$rss" -v c="$((cpu15 - cpu5))" -v t="$TICK" \
    'BEGIN {printf "%d %.1f %.1f\n", f, r / 1024, c * 100 / t / 10}' >>"$work/$name"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

XVFB=(xvfb-run -a -s "-screen 0 1280x720x24")
for i in $(seq "$RUNS"); do
  PROG_PATTERN="$BUILD/bench/render/bare_sdl" measure bare "${XVFB[@]}" "$BUILD/bench/render/bare_sdl" 16
  PROG_PATTERN="$BUILD/pouty" measure pouty "${XVFB[@]}" "$BUILD/pouty" --data-dir "$work/data" \
    --config-dir "$work/config" --set audio=false --set ntp_host= ${POUTY_ARGS:-} --scenario "$work/idle.yaml"
  echo "run $i: bare $(tail -1 "$work/bare") | pouty $(tail -1 "$work/pouty")" >&2
done
printf '%-6s %10s %8s %8s\n' "" "first ms" "rss MB" "cpu %"
for n in bare pouty; do
  printf '%-6s %10s %8s %8s\n' "$n" "$(cut -d' ' -f1 "$work/$n" | median)" \
    "$(cut -d' ' -f2 "$work/$n" | median)" "$(cut -d' ' -f3 "$work/$n" | median)"
done
