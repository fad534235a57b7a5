#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs on a Debian machine; packages already present are left alone.
set -euo pipefail
# clang and lld build everything: twice as fast as g++ and the default linker under the sanitizers.
# llvm brings llvm-symbolizer, which names the functions and lines in a sanitizer's report.
packages=(cmake ninja-build g++ clang lld libclang-rt-dev llvm qt6-base-dev qt6-svg-dev qt6-qpa-plugins libjpeg62-turbo-dev libgtest-dev
          fonts-liberation fonts-dejavu-core xvfb xauth poppler-utils locales
          libbenchmark-dev qt6-translations-l10n desktop-file-utils dpkg-dev libdxflib-dev pkgconf)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The Russian locale, the program's users' own: number conversions must not depend on it.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi
