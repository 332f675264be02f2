#!/usr/bin/env bash
# Bad command lines and settings: each exits 2 before any frame runs, with
# one line on stderr that names what was wrong.
#   bad_command_lines.sh POUTY
set -uo pipefail
pouty=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# expect TEXT_ON_STDERR ARGS...   (in this test's folders)
expect() {
  local text=$1
  shift
  expect_plain "$text" --data-dir "$work/data" --config-dir "$work/config" "$@"
}

# expect_plain TEXT_ON_STDERR ARGS...
expect_plain() {
  local text=$1
  shift
  timeout 20 "$pouty" --headless --set ntp_host= "$@" >"$work/out" 2>"$work/err"
  local rc=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [[ $rc != 2 ]] || ! grep -qF -- "$text" "$work/err" || ((lines != 1)); then
    echo "bad_command_lines: '$*' gave exit $rc and $lines stderr lines, wanted exit 2 and one line with: $text" >&2
    cat "$work/err" >&2
    failed=1
  fi
}

expect "--seconds wants a number" --seconds 4e7
expect "--seconds wants a number" --seconds 1e99
expect "--seconds wants a number" --seconds nan
expect "not 'abc'" --seconds abc
expect "--frames wants a whole number" --frames 99999999999999999999
expect "--frames wants a whole number" --frames 4294967297
expect "setting fixed_delta_time wants a number from 0.001 to 0.1" --set fixed_delta_time=1e-30
expect "setting story_menu_buttons wants a whole number from 1 to 32" --set story_menu_buttons=1000000
expect "setting prefs_iv wants a text of 16 characters" --set prefs_iv=short
expect_plain "--data-dir wants a path" --data-dir '' --config-dir "$work/config"
expect_plain "--config-dir wants a path" --data-dir "$work/data" --config-dir ''
expect "/dev/zero: cannot be read" --scenario /dev/zero

mkdir -p "$work/config"
for text in '[a]: 1' '? [a]' '{a: b}: 1'; do
  printf '%s\n' "$text" >"$work/config/settings.yaml"
  expect "settings.yaml:1: a setting name must be plain text"
done
printf 'story_menu_buttons: 1000000\n' >"$work/config/settings.yaml"
expect "settings.yaml:1: setting story_menu_buttons wants a whole number from 1 to 32"
rm "$work/config/settings.yaml"
mkdir "$work/config/settings.yaml"
expect "settings.yaml: not a regular file"
exit $failed
