#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Sourced by run.sh and test.sh; needs root or sudo when something has to be installed.
set -euo pipefail

falbrik_packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev
  qt6-base-dev libgl-dev
  libturbojpeg0-dev libjpeg62-turbo-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-apps imagemagick
  clang libclang-rt-14-dev libx11-dev
)

falbrik_install_missing() {
  local missing=() p
  for p in "${falbrik_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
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
