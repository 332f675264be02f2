#!/usr/bin/env bash
# Takes the action demo's screenshots at 1280x720, 720x1280, 1920x1080 and
# 800x600 under Xvfb, offline (shoot.sh), into an untracked folder:
#   docs/screenshots/take_action_demo.sh [POUTY [OUT]]
# defaults build/pouty and build/screenshots/action_demo. README shows one
# picture of the set, shrunk with pngquant. The demo has no text, so one
# language serves.
# shellcheck source=shoot.sh source-path=SCRIPTDIR
source "$(dirname "$0")/shoot.sh" screenshots/action_demo "$@"
status=0
for size in "1280 720" "720 1280" "1920 1080" "800 600"; do
  # shellcheck disable=SC2086  # the size is two words on purpose
  shoot EN $size "" "$here/../../tests/e2e/action_demo.yaml" --scene ActionDemo --seed 1 || status=1
done
ls "$out"
exit $status
