#!/usr/bin/env bash
# Screenshots of the board games mid-round at the four window sizes every
# screen is checked at, in English and Russian, under Xvfb and offline
# (shoot.sh), on a returning player's save, the seeds and the clock pinned
# (14:00 UTC) so the boards and the room repeat:
#   docs/screenshots/boards.sh [POUTY [OUT]]
# Defaults: build/pouty, and build/screenshots/boards/ (not committed).
# shellcheck source=shoot.sh source-path=SCRIPTDIR
source "$(dirname "$0")/shoot.sh" screenshots/boards "$@"
shoot_all '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}, "ShowAds": {"bool": true}}' "$here/boards_tour.yaml" \
  --seed 1 --set puzzle_seed=1 --set clock=2026-06-15T14:00:00+00:00
