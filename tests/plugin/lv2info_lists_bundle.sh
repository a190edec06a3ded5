#!/usr/bin/env bash
# lv2info finds the LV2 bundle in the build tree and lists the plug-in with its 64 programs.
set -euo pipefail
bundle="$1"
uri="$2"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" LV2_PATH="$(dirname "$bundle")"

# A sanitizer build's plug-in needs the sanitizer runtimes loaded first should lilv open it.
preload=""
for lib in libasan.so libubsan.so; do
  path=$(${CXX:-g++} -print-file-name="$lib")
  if [ -f "$path" ] && ldd "$bundle"/*.so 2>/dev/null | grep -q "${lib%.so}"; then preload="$preload:$path"; fi
done

info=$(LD_PRELOAD="${preload#:}" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" lv2info "$uri")

fail() { echo "FAIL: $*"; exit 1; }
echo "$info" | grep -q "Name: *Zerva Controller" || fail "plug-in name"
echo "$info" | grep -A1 "atom#AtomPort" | grep -q "lv2core#InputPort" || fail "event input port"
grep -q "midi:MidiEvent" "$bundle/dsp.ttl" || fail "the event ports carry no MIDI"
# The presets are listed by name under "Presets:", one a line, up to the next heading.
presets=$(echo "$info" | sed -n '/^\tPresets:/,/^\t[A-Z]/p' | grep -cE "^[[:space:]]+(EDM|Hip Hop|Rock|-{24})" || true)
[ "$presets" = 64 ] || fail "$presets presets listed"
echo "lv2info lists the bundle with its 64 programs"
