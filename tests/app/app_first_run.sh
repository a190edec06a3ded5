#!/usr/bin/env bash
# Starts the real application under a virtual X server with a fresh home folder, closes it
# the way a logout does, and checks what a first run leaves in the program folder.
set -euo pipefail
app="$1"

home=$(mktemp -d)
export HOME="$home"
unset XDG_CONFIG_HOME
folder="$home/Draxon Zerva"

# A virtual X server on a free display of its own, away from :0: headless unit tests running
# beside this one fall back to :0 and must not find a server there that goes away under them.
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
# shellcheck source=../support/xvfb_display.sh
. "$(dirname "$0")/../support/xvfb_display.sh"
start_own_xvfb 90 199 "$home/xvfb.log" || { echo "no free X display"; exit 1; }
export DISPLAY=":$display"

# The X11 and font libraries that JUCE loads at run time keep allocations to the end of the
# process; leak checking is for our own code, which the unit tests cover.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$app" >"$home/app.log" 2>&1 &
runner=$!

# The settings and ports files are written while the program starts.
for _ in $(seq 1 600); do
  [ -f "$folder/zervaports.dat" ] && break
  sleep 0.1
done
[ -f "$folder/zervaports.dat" ] || { echo "the program did not start"; cat "$home/app.log"; exit 1; }
sleep 1

kill -TERM "$runner"
wait "$runner" || { echo "the program did not end cleanly"; cat "$home/app.log"; exit 1; }

fail() { echo "FAIL: $*"; ls -l "$folder"; exit 1; }
size() { stat -c %s "$folder/$1"; }

[ "$(size M_ProgramData.dat)" = 5806078 ] || fail "program bank"
[ "$(size M_SetupData.dat)" = 18286018 ] || fail "setup bank"
[ "$(size M_FX_Chain_Data.dat)" = 2322342 ] || fail "FX chain bank"
[ "$(size M_KeyMap_Data.dat)" = 756120 ] || fail "key map bank"
[ "$(size M_Pat_Int_Data.dat)" = 4508 ] || fail "intonation bank"
[ "$(size M_Pat_Shift_Data.dat)" = 234444 ] || fail "shift pattern bank"
[ "$(size M_Pat_Vel_Data.dat)" = 234920 ] || fail "velocity pattern bank"
[ "$(size M_Song_Data.dat)" = 0 ] || fail "song bank"
[ "$(size M_Alg_Data.dat)" = 0 ] || fail "algorithm bank"
[ ! -e "$folder/M_Arp_Data.dat" ] || fail "the arpeggiator bank is never written"
[ "$(size zervaports.dat)" = 15 ] || fail "ports file"
[ "$(head -c 10 "$folder/M_ProgramData.dat")" = "Prog*Bank>" ] || fail "program bank head tag"
entries=$(grep -o '\^|' "$folder/marvolenipzerva.dat" | wc -l)
[ "$entries" = 87 ] || fail "settings hold $entries entries"
echo "first run left the program folder complete"
