#!/usr/bin/env bash
# Installs the Debian packages the project needs for one job, and only those that are missing.
# Sourced by run.sh, test.sh and package-deb.sh; needs root or sudo when something has to be
# installed.
set -euo pipefail

# To build and play the game.
falbrik_pakete_spielen=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libturbojpeg0-dev libjpeg62-turbo-dev
  fonts-liberation fonts-dejavu-core
  qt6-translations-l10n
)
# To build and run every test, the benchmark and the developer tools.
falbrik_pakete_testen=(
  "${falbrik_pakete_spielen[@]}"
  libgtest-dev
  xvfb xauth xdotool x11-apps x11-utils imagemagick
  weston qt6-wayland
  at-spi2-core python3-pyatspi dbus-daemon
  clang libclang-rt-14-dev libx11-dev libxdamage-dev
  desktop-file-utils appstream man-db
  emscripten node-acorn nodejs terser chromium firefox-esr webkit2gtk-driver
)
# The browser tests' packages come through npm, which some builds of nodejs bring along and
# Debian's packages as a package of its own: installed only where no npm is found.
falbrik_pakete_npm=(
  npm
)
# To build the browser edition and serve it (run.sh --web).
falbrik_pakete_web=(
  cmake ninja-build emscripten node-acorn nodejs terser
)
# To run every test beside a processor load (tests/unter-last.sh).
falbrik_pakete_last=(
  "${falbrik_pakete_testen[@]}"
  stress-ng
)
# To build, check and package a release.
falbrik_pakete_paket=(
  "${falbrik_pakete_spielen[@]}"
  dpkg-dev file lintian
  desktop-file-utils appstream
)

# usage: falbrik_install_missing spielen|testen|last|paket|web|npm
falbrik_install_missing() {
  local -n pakete="falbrik_pakete_$1"
  local installed missing=() p
  # One query for all: run.sh asks at every start.
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${pakete[@]}" 2>/dev/null |
    awk '/ install ok installed$/ { print $1 }' || true)
  for p in "${pakete[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
