#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it in its own folder,
# where the reference pictures are generated.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/configure.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DNORVALIS_TESTS=OFF
cmake --build "$root/build" -j "$(nproc)"
cd "$root/build/bin"
exec ./norvalis "$@"
