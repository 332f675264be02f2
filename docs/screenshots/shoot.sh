# shellcheck shell=bash
# The screenshot scripts' common part, sourced by each of them: the game in
# a window under Xvfb, offline (no network time, a temporary cloud folder)
# and silent, on a throw-away data folder per run, its pictures copied into
# an untracked folder as <picture>_<language>_<width>x<height>.png.
#   source shoot.sh DEFAULT_OUT "$@"   sets here, pouty (argument 1, default
#                                      build/pouty) and out (argument 2,
#                                      default DEFAULT_OUT under build/)
#   shoot LANG W H SAVE SCENARIO [GAME ARGUMENTS...]
#                                      one run; SAVE is a save file's text
#                                      (empty: a first visit)
#   shoot_all SAVE SCENARIO [GAME ARGUMENTS...]
#                                      `shoot` at 1280x720, 720x1280,
#                                      1920x1080 and 800x600 in English and
#                                      Russian, four runs at a time
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pouty=${2:-$here/../../build/pouty}
out=${3:-$here/../../build/$1}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() {
  local lang=$1 w=$2 h=$3 save=$4 scenario=$5
  shift 5
  local d
  d=$work/$lang-${w}x$h-$(basename "$scenario" .yaml)
  mkdir -p "$d/data"
  if [[ -n $save ]]; then printf '%s\n' "$save" >"$d/data/save1.save"; fi
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language "$lang" --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set story_reading_speed=0 \
    --set window_width="$w" --set window_height="$h" "$@" --scenario "$scenario" >"$d.log" 2>&1 ||
    { echo "$(basename "$0"): $lang ${w}x$h failed:" >&2; grep -v '^\[info\]' "$d.log" | tail -5 >&2; return 1; }
  for f in "$d"/data/screenshots/*.png; do cp "$f" "$out/$(basename "$f" .png)_${lang}_${w}x$h.png"; done
}
shoot_all() {
  local status=0 lang size pids j
  for lang in EN Standard; do
    pids=()
    for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
      # shellcheck disable=SC2086  # the size is two words on purpose
      shoot "$lang" $size "$@" &
      pids+=($!)
    done
    for j in "${pids[@]}"; do wait "$j" || status=1; done
  done
  echo "$(basename "$0"): pictures in $out"
  return $status
}
