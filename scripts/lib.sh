# Shared by scripts/play and scripts/test: configure and build one flavour.
# usage: build_flavour DIR BUILD_TYPE [extra cmake args...]
# POUTY_BUILD_TARGET, when set, builds that target alone (default: all).
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

jobs() { nproc 2>/dev/null || echo 2; }

build_flavour() {
  local dir=$1 type=$2
  shift 2
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$(jobs)" ${POUTY_BUILD_TARGET:+--target "$POUTY_BUILD_TARGET"}
}
