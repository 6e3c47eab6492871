#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need;
# with --test also what the tests, the benchmarks and the checks need; or the
# packages named as arguments instead. --list prints the packages instead of
# installing them. Quiet and quick when everything is already there. Without
# root and without sudo it says which packages to install and fails.
set -euo pipefail
build=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libglpk-dev libgmime-3.0-dev libgmp-dev
       zlib1g-dev fonts-wine fonts-dejavu-core qt6-translations-l10n qt6-tools-dev qt6-l10n-tools)
test=(glpk-utils clang-format libgtest-dev libbenchmark-dev xvfb xauth dpkg-dev file
      poppler-utils)
list=0
pkgs=("${build[@]}")
case "${1:-}" in
  --list) list=1; shift ;;
esac
case "${1:-}" in
  --test) pkgs=("${build[@]}" "${test[@]}"); shift ;;
esac
if (($#)); then pkgs=("$@"); fi
if ((list)); then printf '%s\n' "${pkgs[@]}"; exit 0; fi
missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then
    # sudo is used when it exists and may run (or may ask for the password).
    if ! command -v sudo >/dev/null || { ! sudo -n true 2>/dev/null && ! [ -t 0 ]; }; then
      echo "These Debian packages are missing; ask an administrator to install them" \
           "(as root: apt-get install ${missing[*]}), then run this again." >&2
      exit 1
    fi
    SUDO=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${SUDO[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
