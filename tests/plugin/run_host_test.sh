#!/usr/bin/env bash
# Runs the VST3 host test with HOME in a fresh folder and a virtual X server of its own on a
# free display, away from :0 (headless unit tests beside this one fall back to :0).
set -euo pipefail
test_program="$1"; [ -x "$test_program" ] || { echo "no test program"; exit 1; }

home=$(mktemp -d)
export HOME="$home"
unset XDG_CONFIG_HOME

source "$(dirname "$0")/../support/xvfb.sh"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$home"' EXIT
start_xvfb 200 299 "$home/xvfb.log"

# The X11 and font libraries keep allocations to the end of the process, in the host and in
# the plug-in's own copy of JUCE; leak checking is for our own code, which the unit tests cover.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@"
