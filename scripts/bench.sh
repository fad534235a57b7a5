#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and prints each figure with its ratio to its baseline:
# a target for the engine and the results file, the time per line at 1,000 lines for opening
# through the window, and a bare main window for start-up. Timing only: nothing here passes or
# fails. Extra arguments go to every benchmark program (e.g. --benchmark_repetitions=5).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build-bench"
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DNORVALIS_TESTS=OFF -DNORVALIS_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)" --target bench_engine bench_calculation bench_window_steps bench_results_file bench_open_window bench_project \
  bench_calculation_file bench_startup
bin="$build/bin"
export QT_QPA_PLATFORM=offscreen

run() {
  "$@" --benchmark_format=csv --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    "${extra[@]}" 2>/dev/null | grep '_median"'
}
extra=("$@")
{
  run "$bin/bench_engine"
  run "$bin/bench_calculation"
  run "$bin/bench_window_steps"
  run "$bin/bench_results_file"
  run "$bin/bench_open_window"
  run "$bin/bench_project"
  # Apart, since only the second reports counters and a CSV's columns are fixed by its first row.
  run "$bin/bench_calculation_file" --benchmark_filter='^BM_(Save|Open)CalculationFile/'
  run "$bin/bench_calculation_file" --benchmark_filter='^BM_FileSizeAndMemory/'
  # Start-up as the user meets it: on an X server when there is one (a virtual one otherwise).
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM= run xvfb-run -a -s "-screen 0 1600x1200x24" "$bin/bench_startup"
  else
    QT_QPA_PLATFORM="$([ -n "${DISPLAY:-}" ] && echo xcb || echo offscreen)" run "$bin/bench_startup"
  fi
} | awk -F, '
  # Medians of three runs. CSV columns: name, iterations, real_time, cpu_time, time_unit,
  # bytes_per_second, items_per_second, ...
  {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    n = split(name, part, "/"); size = part[n] + 0
    real = $3; cpu = $4; unit = $5; bytes = $6
  }
  name == "BM_WholeNetwork" {
    printf "engine, whole 40-section network      %9.2f us CPU   ratio to the 20 us target   %.2f\n", cpu, cpu / 20
    next
  }
  name ~ /^BM_(SizePathAndTotals|RecalcMidSection)$/ {
    printf "engine, %-30s %9.2f us CPU\n", substr(name, 4), cpu
    next
  }
  name == "BM_WholeRecompute" {
    printf "calculation, whole recompute of 2,000 sections %9.2f us CPU   ratio to the 2 ms target %.2f\n", cpu, cpu / 2000
    next
  }
  # The calculation object: a walk step at section 10 and at 1,900 of a 2,000-section trunk, and
  # one undo with its redo at 10 and 2,000 sections, without and with 1,000 earlier steps.
  name ~ /^BM_WalkStepAtSection\// {
    if (size == 10) walk10 = cpu
    printf "calculation, walk step at section %5d %9.2f us CPU", size, cpu
    if (size != 10 && walk10) printf "   ratio to section 10 %.2f", cpu / walk10
    printf "\n"
    next
  }
  name ~ /^BM_FittingsStepAtSection\// {
    if (size == 10) fittings10 = cpu
    printf "calculation, fittings chosen at section %5d %9.2f us CPU", size, cpu
    if (size != 10 && fittings10) printf "   ratio to section 10 %.2f", cpu / fittings10
    printf "\n"
    next
  }
  name ~ /^BM_UndoRedo\// {
    n = part[2] + 0; history = part[3] + 0
    key = n; if (history == 0) base[key] = cpu
    printf "calculation, undo+redo, %4d sections, %4d earlier steps %9.2f us CPU", n, history, cpu
    if (history > 0 && base[key]) printf "   ratio to no history %.2f", cpu / base[key]
    printf "\n"
    next
  }
  # Through the window, key to repaint: at 10 and 2,000 sections, each also after 1,000 earlier
  # corrections (compared with the same size without them).
  name ~ /^BM_WindowUndoRedo\// {
    n = part[2] + 0; history = part[3] + 0
    if (n == 10 && history == 0) windowBase = real
    if (history == 0) windowSized[n] = real
    printf "window, undo+redo, %4d sections, %4d earlier corrections %7.2f ms", n, history, real
    if (history > 0 && windowSized[n]) printf "   ratio to no history %.2f", real / windowSized[n]
    else if (windowBase && n != 10) printf "   ratio to 10 sections %.2f", real / windowBase
    printf "\n"
    next
  }
  # A trunk alone, and a trunk with branches.
  name ~ /^BM_WindowCorrection\// {
    n = part[2] + 0; branches = part[3] + 0
    if (n == 10) correctionBase[branches] = real
    printf "window, one correction, %4d sections%s %7.2f ms", n, (branches ? " with branches" : ", trunk only  "), real
    if (n != 10 && correctionBase[branches]) printf "   ratio to 10 sections %.2f", real / correctionBase[branches]
    printf "\n"
    next
  }
  name ~ /^BM_(Write|Read)ResultsFile\// {
    mb = bytes / 1e6
    printf "results file, %-5s %8d lines   %9.1f MB/s     ratio to the 100 MB/s target %.2f\n", \
      (name ~ /Write/ ? "write" : "read"), size, mb, mb / 100
    next
  }
  name ~ /^BM_OpenThroughWindow\// {
    perLine = real * 1000 / size
    if (size == 1000) lineBase = perLine
    printf "open through the window, %6d lines %9.1f ms (%.1f ms CPU)   %.2f us/line, ratio to 1000 lines %.2f", \
      size, real, cpu, perLine, lineBase ? perLine / lineBase : 0
    if (size == 100000) printf ", ratio to the 2 s target %.2f", real / 2000
    printf "\n"
    next
  }
  # A project of 20 systems of 200 sections: open and save against 200 ms, a switch against 16 ms.
  name ~ /^BM_(Open|Save)Project$/ {
    printf "project of 20 x 200 sections, %-5s %9.1f ms (%.1f ms CPU)   ratio to the 200 ms target %.2f\n", \
      (name ~ /Open/ ? "open" : "save"), real, cpu, real / 200
    next
  }
  name == "BM_SwitchSystem" {
    printf "project, switching system and repaint %9.2f ms (%.2f ms CPU)   ratio to the 16 ms target %.2f\n", \
      real, cpu, real / 16
    next
  }
  # The calculation file of 10 to 2,000 sections: saving and opening against 100 ms at 2,000; its
  # size and the memory held, in all and per section.
  name ~ /^BM_(Save|Open)CalculationFile\// {
    printf "calculation file, %-4s %4d sections %9.2f ms (%.2f ms CPU)", \
      (name ~ /Save/ ? "save" : "open"), size, real, cpu
    if (size == 2000) printf "   ratio to the 100 ms target %.2f", real / 100
    printf "\n"
    next
  }
  name ~ /^BM_FileSizeAndMemory\// {
    printf "calculation file, %4d sections: file %9d B (%5.0f B/section), tables %9d B (%4.0f B/section), " \
      "object with undo and log %10d B (%6.0f B/section)\n", size, $11, $12, $15, $16, $13, $14
    next
  }
  # Start-up: the bare window and the program started by turns; the counters are the average
  # wall and processor times of each (processor time stays meaningful on a busy machine).
  name ~ /^BM_StartUp/ {
    bareCpu = $11; bare = $12; programCpu = $13; program = $14
    printf "start-up, bare main window             %9.1f ms (%.1f ms CPU)\n", bare, bareCpu
    printf "start-up, the program                  %9.1f ms (%.1f ms CPU)   ratio to the bare window %.2f (CPU %.2f)\n", \
      program, programCpu, program / bare, programCpu / bareCpu
    next
  }
'
