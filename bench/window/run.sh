#!/usr/bin/env bash
# The window benchmarks in one go, on a virtual X server of their own:
#   bench/window/run.sh [build folder] [runs]
# Figures are only worth comparing from an optimised build without sanitizers, e.g.
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZERVA_BUILD_BENCH=ON -DZERVA_BUILD_TESTS=OFF
#   cmake --build build/bench --target bench_window_startup bench_window_repaint
#   bench/window/run.sh build/bench
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/bench}"
runs="${2:-9}"
"$here/../../tests/support/with_xvfb.sh" "$build/bench/window/bench_window_startup" "$runs"
"$build/bench/window/bench_window_repaint" --benchmark_min_time=0.2
