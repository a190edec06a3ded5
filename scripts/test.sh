#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Let ccache share results between checkouts in other folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(cd .. && pwd)}" CCACHE_NOHASHDIR=1

build=build/test
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DZERVA_SANITIZE=address,undefined \
  -DZERVA_BUILD_TESTS=ON -DZERVA_BUILD_BENCH=ON -DZERVA_BUILD_APP=ON
cmake --build "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# ThreadSanitizer over the MIDI input paths: the engine's tests where the simulated instrument
# sends on the input thread while the message thread edits the same model.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DZERVA_SANITIZE=thread \
  -DZERVA_BUILD_TESTS=ON -DZERVA_BUILD_BENCH=OFF -DZERVA_BUILD_APP=OFF
cmake --build "$tsan" --target zerva_core_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir "$tsan" --output-on-failure -j "$(nproc)" \
  -R '^(Dialogue|Senders|MidiPortHolder|PortSelection|ChannelPrograms|MidiCntrState)[A-Za-z]*\.'

# Short fuzzing runs (clang and libFuzzer): the System Exclusive readers on their own, then
# every reader of outside input on JUCE types with the engine's MIDI input path. The libraries
# are instrumented for the fuzzer too, so this folder builds JUCE with clang.
fuzz=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZERVA_SANITIZE=address,undefined,fuzzer-no-link \
  -DZERVA_BUILD_FUZZ=ON -DZERVA_BUILD_TESTS=OFF -DZERVA_BUILD_BENCH=OFF -DZERVA_BUILD_APP=OFF
cmake --build "$fuzz" --target zerva_sysex_fuzzer zerva_arrangement_file_fuzzer zerva_input_fuzzer
"$fuzz/fuzz/zerva_sysex_fuzzer" -runs=200000 -max_total_time=60
"$fuzz/fuzz/zerva_arrangement_file_fuzzer" -runs=200000 -max_total_time=60
(cd "$fuzz" && ./fuzz/zerva_input_fuzzer -max_total_time=60)
