#!/usr/bin/env bash
# The shop end to end, headless, on a data folder whose save already holds
# coins (2000, a total of 1600: level 3) and the consent answer:
#   shop.sh POUTY CONTENT_SCENARIOS purchase   buy, quit, start again, and
#                                              read the save file
#   shop.sh POUTY CONTENT_SCENARIOS ads        the interstitial cadence
#   shop.sh POUTY CONTENT_SCENARIOS content    --check-content refuses a
#                                              negative price
# Network time is off and the cloud folder is temporary: nothing leaves
# this machine.
set -uo pipefail
pouty=$1 scenarios=$2 what=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
printf '{\n\t"GDPR": {"int": 1},\n\t"i_currentBalance": {"int": 2000},\n\t"i_totalBalance": {"int": 1600}\n}\n' \
  >"$work/data/save1.save"
run() {
  "$pouty" --headless --language EN --data-dir "$work/data" --config-dir "$work/config" \
    --set ntp_host= --set cloud_folder="$work/cloud" --set region_code=DE --set story_reading_speed=0 \
    --scenario "$scenarios/$1" 2>"$work/err"
  local rc=$?
  if [[ $rc != 0 ]]; then
    cat "$work/err" >&2
    echo "shop: $1 exited $rc" >&2
    exit 1
  fi
}
fail() { echo "shop: $*" >&2; exit 1; }
case $what in
  purchase)
    run shop_purchase.yaml
    run shop_restart.yaml
    save=$work/data/save1.save
    for item in pyjamas choker; do
      grep -q "$item" "$save" && fail "the unbought $item reached the save file"
    done
    python3 - "$save" <<'PY' || exit 1
import json, sys
s = json.load(open(sys.argv[1]))
want = {"s_selected-Costume": "hoodie|", "s_bying-Costume": "tshirt|hoodie|",
        "s_costume_color_0": "#2B2B33FF", "s_selected-Accessories": "glasses|",
        "s_bying-Accessories": "glasses|"}
for key, value in want.items():
    got = s.get(key, {}).get("string")
    if got != value:
        sys.exit(f"shop: {key} is {got!r}, wanted {value!r}")
if s.get("i_currentBalance", {}).get("int") != 1400:
    sys.exit(f"shop: balance {s.get('i_currentBalance')}, wanted 1400")
PY
    ;;
  ads) run shop_interstitials.yaml ;;
  content)
    # A copy of the shipped content (the checks keep every path inside it, so
    # no links) with one item at a negative price added to the catalogue.
    content=$(dirname "$scenarios")
    mkdir -p "$work/content"
    for d in "$content"/*; do [[ $(basename "$d") == music ]] || cp -r "$d" "$work/content/"; done
    check() { POUTY_CONTENT_DIR="$work/content" "$pouty" --config-dir "$work/config" --data-dir "$work/data" --check-content; }
    check >/dev/null 2>"$work/err" || fail "the shipped content fails the check: $(cat "$work/err")"
    echo '  - {slot: Costume, id: bargain, price: -5, level: 0, preview: shop/costume/bargain.png}' \
      >>"$work/content/data/wardrobe.yaml"
    check >/dev/null 2>"$work/err" && fail "--check-content passed a negative price"
    grep -q "price -5 is negative" "$work/err" || fail "--check-content does not say why: $(cat "$work/err")"
    ;;
  *) fail "unknown check $what" ;;
esac
exit 0
