#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole test suite, builds Release and runs the whole
# suite there too, then the MIDI and whole-window tests under ThreadSanitizer and short fuzzing
# runs.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage says how long it took, so that CI's time can be followed as the program grows.
stage_name="" stage_start=$SECONDS
stage() {
  [ -n "$stage_name" ] && echo "== $stage_name: $((SECONDS - stage_start)) s"
  stage_name="$1" stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

stage "install what is missing"
bash scripts/install-deps.sh

stage "format check"
bash scripts/check-format.sh

# Let ccache share results between checkouts in other folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" CCACHE_NOHASHDIR=1
jobs=$(nproc)

stage "AddressSanitizer build"
build=build/test
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DZERVA_SANITIZE=address,undefined \
  -DZERVA_BUILD_TESTS=ON -DZERVA_BUILD_BENCH=ON -DZERVA_BUILD_APP=ON
cmake --build "$build" -j "$jobs"

stage "AddressSanitizer tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The other folders take the factory banks and skin images the first one generated, so they
# build neither generator.
generated="$PWD/$build/resources"

# The Release configuration with the default options (tests and plug-ins on) must build too:
# the optimiser warns where a debug build does not, and our warnings are errors.
stage "Release build"
release=build/release
cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZERVA_GENERATED_FROM="$generated"
cmake --build "$release" -j "$jobs"

# The program as it ships, without the sanitizers: the whole suite again, the application's own
# start and ends, its files and the whole window among it.
stage "Release tests"
ctest --test-dir "$release" --output-on-failure -j "$jobs"

# ThreadSanitizer over the MIDI input paths (the tests labelled "midi"): the simulated instrument
# sends on the input thread while the message thread edits the same model.
stage "ThreadSanitizer build"
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DZERVA_SANITIZE=thread -DZERVA_GENERATED_FROM="$generated" \
  -DZERVA_BUILD_TESTS=ON -DZERVA_BUILD_BENCH=OFF -DZERVA_BUILD_APP=OFF
cmake --build "$tsan" -j "$jobs" --target zerva_midi_tests zerva_window_tests

stage "ThreadSanitizer tests"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir "$tsan" --output-on-failure -j "$jobs" -L midi
# And the whole window while the simulated instrument floods it (each test on an X server of
# its own, as the harness runs them). Two at a time: under ThreadSanitizer a whole window runs
# several times slower, and eight of them at once push the slowest past their deadlines.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir "$tsan" --output-on-failure -j 2 -L window

# Short fuzzing runs (clang and libFuzzer): the System Exclusive readers on their own, then
# every reader of outside input on JUCE types with the engine's MIDI input path. The libraries
# are instrumented for the fuzzer too, so this folder builds JUCE with clang, at the usual
# fuzzing flags (-O1 and line tables: a fraction of -O2 -g's compile time, same stack traces).
stage "fuzz build"
fuzz=build/fuzz
fuzz_flags="-O1 -gline-tables-only -DNDEBUG"
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$fuzz_flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$fuzz_flags" \
  -DZERVA_SANITIZE=address,undefined,fuzzer-no-link -DZERVA_GENERATED_FROM="$generated" \
  -DZERVA_BUILD_FUZZ=ON -DZERVA_BUILD_TESTS=OFF -DZERVA_BUILD_BENCH=OFF -DZERVA_BUILD_APP=OFF
cmake --build "$fuzz" -j "$jobs" --target zerva_sysex_fuzzer zerva_arrangement_file_fuzzer zerva_input_fuzzer

stage "fuzz runs"
"$fuzz/fuzz/zerva_sysex_fuzzer" -runs=200000 -max_total_time=60
"$fuzz/fuzz/zerva_arrangement_file_fuzzer" -runs=200000 -max_total_time=60
(cd "$fuzz" && ./fuzz/zerva_input_fuzzer -max_total_time=60)

stage ""
