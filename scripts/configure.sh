#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a build folder with clang and Ninja; the other scripts call it:
#   scripts/configure.sh <build folder> [cmake settings ...]
# A folder first configured with another compiler starts afresh: CMake would otherwise switch
# compilers by dropping its whole cache, and with it the settings given here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
compiler="$(command -v clang++)"
cache="$build/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$cache"; then
  rm -rf "$cache" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" "$@"
