#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, or
# the packages named as arguments instead. Quiet and quick when everything is
# already there.
set -euo pipefail
pkgs=(cmake g++ make pkg-config qt6-base-dev libglpk-dev glpk-utils libgmime-3.0-dev libgmp-dev
      fonts-wine qt6-translations-l10n clang-format libgtest-dev libbenchmark-dev xvfb xauth
      dpkg-dev file qt6-svg-dev poppler-utils)
if (($#)); then pkgs=("$@"); fi
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
