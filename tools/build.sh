#!/usr/bin/env bash
# Sets up a Debian 12 machine for Brinselot, builds it, and then either starts
# the program or runs every test.
#
#   bash tools/build.sh run    install what is missing, build, start Brinselot
#   bash tools/build.sh test   install what is missing, build, run every test,
#                              then build and run them again under
#                              AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail

started_in=$PWD
cd "$(dirname "$0")/.."
project=$PWD

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-image-formats-plugins qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libgraphicsmagick++1-dev libbenchmark-dev
  fonts-liberation
  xvfb xdotool x11-utils imagemagick
)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Instalando: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

build() {  # build folder, extra cmake options...
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" -j "$jobs"
}

command=${1:-}
case "$command" in
  run)
    install_missing
    build build
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      echo "Brinselot necesita un escritorio gráfico: no hay DISPLAY ni WAYLAND_DISPLAY." >&2
      exit 1
    fi
    # A bare file name saves in the folder the command was given in.
    cd "$started_in"
    exec "$project/build/app/brinselot"
    ;;
  test)
    install_missing
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
    build build-sanitize -DBRINSELOT_SANITIZE=ON -DBRINSELOT_BENCHMARKS=OFF
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    ;;
  *)
    echo "Uso: bash tools/build.sh run | test" >&2
    exit 2
    ;;
esac
