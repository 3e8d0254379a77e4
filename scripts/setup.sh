#!/usr/bin/env bash
# Installs every system package the project needs (Debian 12, as root). Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-image-formats-plugins libgl-dev libxcb1-dev
  fonts-ipafont-gothic fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libcadical-dev
  clang libclang-rt-14-dev
  xvfb xauth
  poppler-utils
  appstream desktop-file-utils shared-mime-info libglib2.0-bin
  dpkg-dev lintian python3 qt6-qpa-plugins
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
