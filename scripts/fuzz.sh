#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for the given number of seconds (default 60), one after another:
#   scripts/fuzz.sh [seconds] [target ...]
# An input that breaks a target is written into fuzz/regressions/<target>/, where the ordinary
# test command replays it from then on. The corpus grows in build-fuzz/corpus/<target>.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(results_file jpeg conversions engine calculation_file calculation_log)

"$root/scripts/setup.sh"
build="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNORVALIS_TESTS=OFF -DNORVALIS_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j 2 --target kms_pictures $(printf 'fuzz_%s ' "${targets[@]}")

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=("$root/fuzz/regressions/$target")
  # The reference pictures the build draws are good starting points for the picture loader.
  [ "$target" = jpeg ] && cp -n "$build"/bin/*.JPG "$corpus"/
  echo "== $target: $seconds s"
  if ! "$build/bin/fuzz_$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$root/fuzz/regressions/$target/"; then
    echo "== $target: finding kept in fuzz/regressions/$target/"
    status=1
  fi
done
exit $status
