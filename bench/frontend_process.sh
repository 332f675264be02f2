#!/usr/bin/env bash
# Whole-process figures of the game in a window under Xvfb at 1280x720,
# side by side with bench/render/bare_sdl.cpp (a window, a renderer, one
# rectangle and one line of text at 60 frames a second), both built here in
# Release and each with the renderer it picks by default. One X server, on a
# display number checked to be free, is started before anything is timed and
# serves every run; only the processes this script started are measured.
# Runs interleave (bare, greeting, 2048 board), RUNS times (default 5):
#   first  launch to the program's own "First frame presented (unix ms N)"
#          line, ms, with the X server already up
#   rss    resident memory at the end of the idle window, MB (VmRSS)
#   cpu    CPU time of the whole process (every thread, the sound mixer's
#          too: the game plays its room music through SDL's dummy driver)
#          over 10 s of idle,
#          % of one core: the bare program from 3 s after launch, the game
#          from 3 s after it shows the greeting or the 2048 board
# and prints medians, the spread (lowest to highest run) and the ratios to
# the bare program measured in the same runs.
# Goals: first <= 1.0x bare, rss <= bare + 30 MB, cpu <= 3 % of a core
# (docs/performance.md has the measured figures).
#   bench/frontend_process.sh [RUNS]
# POUTY_BENCH_JOBS sets the build jobs (4). POUTY_ARGS adds arguments to the
# game's command line (e.g. "--set render_driver=opengl" to time the other
# renderer).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${1:-5}
BUILD=${POUTY_BENCH_BUILD:-$ROOT/build-bench}
if [[ ! -f $BUILD/build.ninja ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --parallel "${POUTY_BENCH_JOBS:-4}" --target pouty bare_sdl >/dev/null
work=$(mktemp -d)
xpid=""
cleanup() {
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
TICK=$(getconf CLK_TCK)

# shellcheck source=bench/xvfb_display.sh
source "$ROOT/bench/xvfb_display.sh"
start_xvfb 140 199 "$work/xvfb.log" || { echo "frontend_process.sh: no free X display" >&2; exit 1; }

# The first visit up to the greeting (consent, then the offline greeting),
# and on to a 2048 round; then the game sits still until stopped.
cp "$ROOT/bench/greeting.yaml" "$work/greeting.yaml"
cp "$work/greeting.yaml" "$work/board.yaml"
cat >>"$work/board.yaml" <<'EOF'
- tap: Main/UI/Dialogue/Box
- wait: 0.2
- tap_text: "Play 2048"
- expect_text: "2048? Make a 64 tile before time runs out. Give up and you owe me five coins."
- tap: Main/UI/Dialogue/Box
- expect_text: "Give up"
EOF
printf -- '- wait: 40\n' | tee -a "$work/greeting.yaml" >>"$work/board.yaml"

# LÖVE, where installed, as a second peer: the same rectangle and text.
LOVE=$(command -v love || true)
if [[ -n $LOVE ]]; then
  mkdir -p "$work/love"
  cat >"$work/love/main.lua" <<'EOF'
local shown = false
function love.load() love.window.setMode(1280, 720); font = love.graphics.newFont(32) end
function love.draw()
  love.graphics.clear(240 / 255, 228 / 255, 218 / 255)
  love.graphics.setColor(217 / 255, 84 / 255, 110 / 255)
  love.graphics.rectangle("fill", 440, 260, 400, 200)
  love.graphics.setColor(40 / 255, 30 / 255, 40 / 255)
  love.graphics.print("Привет! Hello!", font, 100, 100)
end
function love.update()
  if not shown then
    shown = true
    io.stderr:write("First frame presented (unix ms " .. io.popen("date +%s%3N"):read("*l") .. ")\n")
  end
end
EOF
fi

now_ms() { date +%s%3N; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure NAME MARKER CMD...: one run; appends "first rss cpu" to $work/NAME.
# The idle window starts 3 s after the log shows MARKER (empty: after launch).
measure() {
  local name=$1 marker=$2
  shift 2
  local log="$work/$name.log" t0 pid
  : >"$log"
  t0=$(now_ms)
  "$@" 2>"$log" &
  pid=$!
  local from=$t0
  if [[ -n $marker ]]; then
    for _ in $(seq 600); do
      grep -qF -- "$marker" "$log" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    grep -qF -- "$marker" "$log" || { echo "$name: never showed '$marker':" >&2; tail -5 "$log" >&2; kill "$pid" 2>/dev/null; wait "$pid" || true; return 1; }
    from=$(now_ms)
  fi
  sleep "$(awk -v ms="$((from + 3000 - $(now_ms)))" 'BEGIN {print (ms > 0 ? ms : 0) / 1000}')"
  local c0 c1 rss
  c0=$(ticks "$pid")
  sleep 10
  c1=$(ticks "$pid")
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
  # Silent by accident would leave the mixer's cost out.
  if grep -qF "No sound device" "$log"; then echo "$name: ran without sound:" >&2; grep -F "No sound device" "$log" >&2; return 1; fi
  local first
  first=$(grep -o 'unix ms [0-9]*' "$log" | head -1 | awk '{print $3}')
  awk -v f="$((first - t0))" -v r="$rss" -v c="$((c1 - c0))" -v t="$TICK" \
    'BEGIN {printf "%d %.1f %.1f\n", f, r / 1024, c * 100 / t / 10}' >>"$work/$name"
}

# The game plays its room music through SDL's dummy driver, which pulls the
# mixer at the device's pace as a sound card would (its thread is counted),
# and plays nothing aloud.
export SDL_AUDIODRIVER=dummy
game() {  # SCENARIO: the game on a fresh data folder, offline, with its music
  local d="$work/run"
  rm -rf "$d"
  echo "$BUILD/pouty" --windowed --language EN --data-dir "$d/data" --config-dir "$d/config" \
    --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 ${POUTY_ARGS:-} --scenario "$work/$1.yaml"
}

echo "display $DISPLAY; load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
for i in $(seq "$RUNS"); do
  measure bare "" "$BUILD/bench/render/bare_sdl" 16
  [[ -z $LOVE ]] || measure love "" "$LOVE" "$work/love"
  # shellcheck disable=SC2046
  measure greeting "Story nika: Internet's down again?" $(game greeting)
  # shellcheck disable=SC2046
  measure board "Story nika: 2048? Make a 64 tile" $(game board)
  echo "run $i: bare $(tail -1 "$work/bare")${LOVE:+ | love $(tail -1 "$work/love")} | greeting $(tail -1 "$work/greeting") | 2048 $(tail -1 "$work/board")" >&2
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
col() { cut -d' ' -f"$2" "$work/$1"; }
spread() { col "$1" "$2" | sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }
printf '%-9s %9s %12s %8s %12s %7s %12s\n' "" "first ms" "(spread)" "rss MB" "(spread)" "cpu %" "(spread)"
names="bare ${LOVE:+love }greeting board"
for n in $names; do
  printf '%-9s %9s %12s %8s %12s %7s %12s\n' "$n" "$(col $n 1 | median)" "$(spread $n 1)" \
    "$(col $n 2 | median)" "$(spread $n 2)" "$(col $n 3 | median)" "$(spread $n 3)"
done
bf=$(col bare 1 | median)
br=$(col bare 2 | median)
bc=$(col bare 3 | median)
gf=$( (col greeting 1; col board 1) | median)  # both are cold starts of the game
for n in ${LOVE:+love} greeting board; do
  f=$gf
  [[ $n == love ]] && f=$(col love 1 | median)
  awk -v n="$n" -v f="$f" -v bf="$bf" -v r="$(col $n 2 | median)" -v br="$br" -v c="$(col $n 3 | median)" -v bc="$bc" \
    'BEGIN {printf "%-9s first %.2fx bare (goal <= 1.0x) | rss bare %+.1f MB (goal <= +30) | cpu %.1f %% = %.2fx bare (goal <= 3 %%)\n", n, f / bf, r - br, c, (bc > 0 ? c / bc : 0)}'
done
