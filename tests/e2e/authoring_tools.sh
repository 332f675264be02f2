#!/usr/bin/env bash
# The story tools of the game see the lines written inside the game's own
# commands (SetLineText in the HUD flowchart), on a copy of the content:
#   authoring_tools.sh POUTY CONTENT_DIR
set -uo pipefail
pouty=$1 content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/content"
cp -r "$content/story" "$content/strings" "$work/content/"
tool() { POUTY_CONTENT_DIR="$work/content" "$pouty" --config-dir "$work/config" --data-dir "$work/data" "$@"; }
fail() { echo "authoring_tools: $*" >&2; exit 1; }

# Every line needs a German translation: the HUD's are among them.
tool --export-strings DE >"$work/de.yaml" 2>"$work/err" || fail "export-strings failed: $(cat "$work/err")"
for id in gui.buy.1 gui.level.title gui.level.down start.offline.1; do
  grep -q "^  $id: " "$work/de.yaml" || fail "export-strings DE lacks $id"
done

# A new SetLineText line without an id gets one, and the check then asks
# only for its translation.
cat >>"$work/content/story/gui.yaml" <<'YAML'

  Sale:
    - SetLineText: {object: Main/UI/HUD/ByButton/Text, text: "Скидка!"}
YAML
tool --tag-lines >"$work/tag" 2>"$work/err" || fail "tag-lines failed: $(cat "$work/err")"
grep -q "gui.yaml:.*: id gui.sale.1" "$work/tag" || fail "tag-lines left the SetLineText line untagged: $(cat "$work/tag")"
grep -q "id: gui.sale.1" "$work/content/story/gui.yaml" || fail "tag-lines did not write the id"
tool --check-content >/dev/null 2>"$work/err"
grep -q "has no id" "$work/err" && fail "check-content still asks for an id: $(cat "$work/err")"
grep -q "line 'gui.sale.1' has no EN translation" "$work/err" || fail "check-content misses the new line: $(cat "$work/err")"
exit 0
