#!/usr/bin/env bash
# Takes Nika in each pose (neutral, wave, arms crossed, hand on hip) and in
# three outfits (costume, colours, hair, accessories, eyes, background, as a
# save file chooses them) under Xvfb, offline, at 1280x720 and 720x1280, into
# an untracked folder:
#   docs/screenshots/character.sh [POUTY [OUT]]   default build/pouty, build/screenshots/character
# Files are named <outfit>_<pose>_<width>x<height>.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pouty=${1:-$here/../../build/pouty}
out=${2:-$here/../../build/screenshots/character}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# outfit name; then the wardrobe: costume, its two colours, hair, its colour,
# accessories (a list string: each id followed by "|"), eye colour, background.
outfits=(
  "default;tshirt;#FFFFFFFF;#FFFFFFFF;bob;#5A3A2EFF;;#4A6FA5FF;room"
  "school;school;#1F4E79FF;#E8434FFF;ponytail;#A8734AFF;glasses|;#3FB5A3FF;cafe"
  "hoodie;hoodie;#C061CBFF;#2B2B33FF;long;#7C1F2EFF;headphones|choker|;#8BCB5AFF;park"
  "evening;evening;#7C1F2EFF;#F7D046FF;bun;#2B2B33FF;scarf|;#6C5BD4FF;night_city"
)

save() {  # file costume c0 c1 hair hairColour accessories eyes background
  local s=$1
  cat >"$s" <<JSON
{
  "s_selected-Costume": {"string": "$2|"}, "s_bying-Costume": {"string": "$2|"},
  "s_costume_color_0": {"string": "$3"}, "s_costume_color_1": {"string": "$4"},
  "s_byingColors-Costume": {"string": "$3|$4|"},
  "s_selected-Hair": {"string": "$5|"}, "s_bying-Hair": {"string": "$5|"}, "s_hair_color_0": {"string": "$6"},
  "s_selected-Accessories": {"string": "$7"}, "s_bying-Accessories": {"string": "$7"},
  "s_eyes_color_0": {"string": "$8"},
  "s_selected-Background": {"string": "$9|"}, "s_bying-Background": {"string": "$9|"}
}
JSON
}


shoot() {  # outfit pose width height
  local entry=$1 pose=$2 w=$3 h=$4
  local name costume c0 c1 hair hc acc eyes bg
  IFS=';' read -r name costume c0 c1 hair hc acc eyes bg <<<"$entry"
  local d=$work/$name-$pose-${w}x$h
  mkdir -p "$d/data"
  sed "s/POSE/${pose^}/" "$here/character.yaml" >"$d/scenario.yaml"
  save "$d/data/save1.save" "$costume" "$c0" "$c1" "$hair" "$hc" "$acc" "$eyes" "$bg"
  xvfb-run -a -s "-screen 0 2000x2000x24" \
    "$pouty" --windowed --language EN --data-dir "$d/data" --config-dir "$d/config" \
    --set audio=false --set ntp_host= --set cloud_folder="$d/cloud" --set region_code=DE \
    --set story_reading_speed=0 --set clock=2026-06-10T15:00:00+03:00 \
    --set window_width="$w" --set window_height="$h" \
    --scenario "$d/scenario.yaml" >"$d.log" 2>&1 || { echo "character.sh: $name $pose ${w}x$h failed:" >&2; tail -5 "$d.log" >&2; return 1; }
  cp "$d/data/screenshots/pose.png" "$out/${name}_${pose}_${w}x$h.png"
}
status=0
for size in "1280 720" "720 1280"; do
  set -- $size
  for pose in neutral wave crossed hip; do  # four games at a time
    pids=()
    for entry in "${outfits[@]}"; do
      shoot "$entry" "$pose" "$1" "$2" &
      pids+=($!)
    done
    for j in "${pids[@]}"; do wait "$j" || status=1; done
  done
done
echo "character.sh: pictures in $out"
exit $status
