# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$top/build}

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local wanted=() missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$top/scripts/packages.txt")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# Keeps the user's own locale when it is a UTF-8 one; C.UTF-8 only where the environment gives none.
use_utf8_locale() {
  if [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then
    return
  fi
  if locale -a 2>/dev/null | grep -qi '^c\.utf-\?8$'; then
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
  fi
}

# configure_and_build [target...]: the whole tree, or only the targets named.
configure_and_build() {
  cmake -S "$top" -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
}
