# shellcheck shell=bash
# Sourced by the whole-process bench scripts: an X server of the script's
# own on a display number nobody holds (no socket, no lock file, and the
# server stays up), so a run never draws on or measures someone else's.
#   start_xvfb FIRST LAST LOG   tries displays FIRST..LAST at 1280x720;
#                               sets DISPLAY and xpid, or returns 1
start_xvfb() {
  local n
  for n in $(seq "$1" "$2"); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp >"$3" 2>&1 &
    xpid=$!
    for _ in $(seq 100); do
      [[ -S /tmp/.X11-unix/X$n ]] && break
      kill -0 "$xpid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$xpid" 2>/dev/null && xdpyinfo -display ":$n" >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xpid" 2>/dev/null || true
    xpid=""
  done
  return 1
}
