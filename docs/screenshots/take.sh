#!/usr/bin/env bash
# Takes the full set of screenshots of a first visit under Xvfb, offline, at
# 1280x720, 720x1280, 1920x1080 and 800x600, in English and Russian, into
# an untracked folder (shoot.sh):
#   docs/screenshots/take.sh [POUTY [OUT]]   default build/pouty, build/screenshots
# The clock is pinned to an afternoon so every run shows the same room and
# greeting, and every 2048 round starts on one board with the tiles 2 to 128.
# shellcheck source=shoot.sh source-path=SCRIPTDIR
source "$(dirname "$0")/shoot.sh" screenshots "$@"
shoot_all "" "$here/pictures.yaml" --set region_code=DE --set clock=2026-06-10T15:00:00+03:00 \
  --set game2048_board="2 4 8 16 / 128 64 32 . / 4 2 . . / 2 . . ."
