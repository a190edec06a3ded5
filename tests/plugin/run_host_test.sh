#!/usr/bin/env bash
# Runs the VST3 host test with HOME in a fresh folder and a virtual X server of its own on a
# free display, away from :0 (headless unit tests beside this one fall back to :0).
set -euo pipefail
test_program="$1"; [ -x "$test_program" ] || { echo "no test program"; exit 1; }

home=$(mktemp -d)
export HOME="$home"
unset XDG_CONFIG_HOME

display=""
for n in $(seq 200 299); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb ":$display" -screen 0 1400x1200x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
export DISPLAY=":$display"

# The X11 and font libraries keep allocations to the end of the process, in the host and in
# the plug-in's own copy of JUCE; leak checking is for our own code, which the unit tests cover.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@"
