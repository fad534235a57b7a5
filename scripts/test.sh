#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test; any sanitizer report fails the run. The benchmarks are built too (not run),
# so that they keep up with the code they time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build-test"
# The same settings hold while the build lists the tests it has just linked.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Line tables are all a sanitizer report needs; full debug information would double the build.
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DNORVALIS_TESTS=ON -DNORVALIS_SANITIZE=ON \
  -DNORVALIS_BENCHMARKS=ON "${launcher[@]}"
# One compiler per core: more at once only makes them compete for the caches (measured on two
# cores: 99 s against 115 s for a clean build).
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
