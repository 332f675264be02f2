#!/usr/bin/env bash
# Memory as content grows: the game's resident memory after opening and
# closing two screens of pictures and after twenty, against the bare SDL2
# program (bench/render/bare_sdl.cpp), in one run under Xvfb at 1280x720.
# The screens are the PictureScreens bench scene over a content folder made
# here (build-bench/screens-content, never committed): the shipped content
# and, under art/screens/, ten times as many generated pictures as the game
# ships, spread over twenty screens. A scenario opens each screen, lets its
# pictures draw, and closes it again. Prints VmRSS (and the peak, VmHWM) of
# both programs and the differences; the goal is after twenty ~ after two,
# and <= bare + 30 MB.
#   bench/memory_screens.sh
# POUTY_BENCH_JOBS sets the build jobs (4); POUTY_ARGS adds arguments to the
# game's command line; POUTY_BENCH_LOG names a file to keep the game's log in.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${POUTY_BENCH_BUILD:-$ROOT/build-bench}
SCREENS=20
if [[ ! -f $BUILD/build.ninja ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --parallel "${POUTY_BENCH_JOBS:-4}" --target pouty bare_sdl >/dev/null

# The content folder: every shipped entry linked, art/ a folder of links
# plus art/screens/NN/ with the generated pictures (shapes in the game's
# flat style, each picture its own colours and layout).
content=$BUILD/screens-content
shipped=$(find "$ROOT/content/art" -type f \( -name '*.svg' -o -name '*.png' -o -name '*.jpg' \) | wc -l)
total=$((shipped * 10))
rm -rf "$content"
mkdir -p "$content/art/screens"
for e in "$ROOT"/content/*; do [[ $(basename "$e") == art ]] || ln -s "$e" "$content/"; done
for e in "$ROOT"/content/art/*; do ln -s "$e" "$content/art/"; done
awk -v total="$total" -v screens="$SCREENS" -v dir="$content/art/screens" 'BEGIN {
  srand(15)
  for (i = 0; i < total; i++) {
    s = i % screens + 1
    if (i < screens) system(sprintf("mkdir -p %s/%02d", dir, s))
    f = sprintf("%s/%02d/p%04d.svg", dir, s, i)
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"64\" viewBox=\"0 0 96 64\">\n" > f
    printf "<rect width=\"96\" height=\"64\" rx=\"10\" fill=\"#%06x\"/>\n", int(rand() * 16777215) > f
    for (k = 0; k < 12; k++) {
      c = sprintf("#%06x", int(rand() * 16777215))
      if (k % 3 == 0) printf "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\" fill-opacity=\"0.8\"/>\n", rand() * 96, rand() * 64, 4 + rand() * 14, c > f
      else if (k % 3 == 1) printf "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" rx=\"3\" fill=\"%s\"/>\n", rand() * 80, rand() * 50, 6 + rand() * 30, 6 + rand() * 20, c > f
      else printf "<path d=\"M%.1f %.1f Q%.1f %.1f %.1f %.1f\" stroke=\"%s\" stroke-width=\"3\" fill=\"none\" stroke-linecap=\"round\"/>\n", rand() * 96, rand() * 64, rand() * 96, rand() * 64, rand() * 96, rand() * 64, c > f
    }
    printf "</svg>\n" > f
    close(f)
  }
}'

work=$(mktemp -d)
xpid=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [[ -n $xpid ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/xvfb_display.sh
source "$ROOT/bench/xvfb_display.sh"
start_xvfb 200 259 "$work/xvfb.log" || { echo "memory_screens.sh: no free X display" >&2; exit 1; }

# Each screen open for 1.5 game seconds (its pictures rasterised and shown),
# then closed; after the second and the last, the game sits still for 15 s
# (the measurement is taken 12 s in, once closed screens have let go of
# their pictures) with nothing but the menu on screen.
{
  echo '- expect_log: {text: "Picture screens ready", timeout: 30}'
  for i in $(seq "$SCREENS"); do
    echo "- tap: PictureScreens/Canvas/Menu/Open$i"
    echo "- wait: 1.5"
    echo "- tap: PictureScreens/Canvas/Screen$i/Close"
    echo "- wait: 0.3"
    [[ $i == 2 || $i == "$SCREENS" ]] && echo "- wait: 15"
  done
  echo "- wait: 60"
} >"$work/screens.yaml"

kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
# until PID LOG TEXT: waits (up to 3 minutes) for TEXT in LOG.
until_logged() {
  for _ in $(seq 1800); do
    grep -qF -- "$3" "$2" && return 0
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo "memory_screens.sh: never saw '$3':" >&2
  tail -5 "$2" >&2
  return 1
}

# bare [DRIVER]: rss and peak (KB) of the bare program 5 s after launch,
# with SDL's default renderer or the one named, into $rss and $hwm.
bare() {
  if [[ -n ${1:-} ]]; then
    # As the game does, straight into the window's surface (no GL under it).
    SDL_RENDER_DRIVER=$1 SDL_FRAMEBUFFER_ACCELERATION=0 "$BUILD/bench/render/bare_sdl" 16 2>/dev/null &
  else
    "$BUILD/bench/render/bare_sdl" 16 2>/dev/null &
  fi
  local p=$!
  pids+=("$p")
  sleep 5
  rss=$(kb "$p" VmRSS)
  hwm=$(kb "$p" VmHWM)
  kill "$p"
  wait "$p" 2>/dev/null || true
}
bare
bare_rss=$rss bare_hwm=$hwm
# The game picks SDL's software renderer where there is no GPU; the bare
# program on that renderer too, as a second yardstick.
bare software
soft_rss=$rss soft_hwm=$hwm

d="$work/run"
# shellcheck disable=SC2086
POUTY_CONTENT_DIR=$content "$BUILD/pouty" --windowed --scene PictureScreens --data-dir "$d/data" \
  --config-dir "$d/config" --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" \
  ${POUTY_ARGS:-} --scenario "$work/screens.yaml" 2>"$work/game.log" &
game=$!
pids+=("$game")
until_logged "$game" "$work/game.log" "Picture screens ready"
ready=$(grep -o 'Picture screens ready.*' "$work/game.log" | head -1)
until_logged "$game" "$work/game.log" "Screen 2 closed"
sleep 12
two_rss=$(kb "$game" VmRSS)
until_logged "$game" "$work/game.log" "Screen $SCREENS closed"
sleep 12
last_rss=$(kb "$game" VmRSS)
last_hwm=$(kb "$game" VmHWM)
kill "$game"
wait "$game" 2>/dev/null || true
[[ -z ${POUTY_BENCH_LOG:-} ]] || cp "$work/game.log" "$POUTY_BENCH_LOG"

echo "$ready (shipped pictures: $shipped)"
awk -v b="$bare_rss" -v bh="$bare_hwm" -v s="$soft_rss" -v sh="$soft_hwm" -v t="$two_rss" -v l="$last_rss" -v lh="$last_hwm" -v n="$SCREENS" 'BEGIN {
  printf "%-32s %8.1f MB (peak %.1f)\n", "bare SDL2 program", b / 1024, bh / 1024
  printf "%-32s %8.1f MB (peak %.1f)\n", "bare, software renderer", s / 1024, sh / 1024
  printf "%-32s %8.1f MB = bare %+.1f MB\n", "game after 2 screens", t / 1024, (t - b) / 1024
  printf "%-32s %8.1f MB = bare %+.1f MB (peak %.1f)\n", "game after " n " screens", l / 1024, (l - b) / 1024, lh / 1024
  printf "after %d - after 2: %+.1f MB (goal ~ 0); after %d: bare %+.1f MB (goal <= +30), software bare %+.1f MB\n", n, (l - t) / 1024, n, (l - b) / 1024, (l - s) / 1024
}'
