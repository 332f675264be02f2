#!/usr/bin/env bash
# Takes the timed puzzles' screenshots at 1280x720, 720x1280, 1920x1080 and
# 800x600 under Xvfb, offline, in English and Russian (shoot.sh), on a save
# whose consent is given, into an untracked folder:
#   docs/screenshots/take_timed.sh [POUTY [OUT]]   default build/screenshots/timed
# A pinned afternoon and seed: the same greeting, room light and deals
# whenever they are taken.
# shellcheck source=shoot.sh source-path=SCRIPTDIR
source "$(dirname "$0")/shoot.sh" screenshots/timed "$@"
shoot_all '{"GDPR": {"int": 1}, "GameTime": {"float": 60.0}}' "$here/timed.yaml" \
  --seed 5 --set clock=2026-03-10T15:00:00+01:00
