#!/usr/bin/env bash
# The shop's screenshots under Xvfb, offline (no network time, a temporary
# cloud folder), at 1280x720, 720x1280, 1920x1080 and 800x600, in English
# and Russian, into an untracked folder:
#   docs/screenshots/shop.sh [POUTY [OUT]]   default build/pouty, build/screenshots/shop
# Each run starts on a save with 2000 coins, a total of 1600 (level 3) and
# consent answered, and walks shop_tour.yaml: every tab, the palette and the
# interstitial of the first closing. Files are named
# <picture>_<language>_<width>x<height>.png.
# shellcheck source=shoot.sh source-path=SCRIPTDIR
source "$(dirname "$0")/shoot.sh" screenshots/shop "$@"
shoot_all '{"GDPR": {"int": 1}, "i_currentBalance": {"int": 2000}, "i_totalBalance": {"int": 1600}}' \
  "$here/shop_tour.yaml" --set region_code=DE --set clock=2026-06-10T15:00:00+03:00
