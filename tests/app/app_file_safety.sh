#!/usr/bin/env bash
# Runs the real application under virtual X servers and ends it the ways a session can end
# (a logout's SIGHUP, a close of its window, a lost display, a full disk), with the files a
# user may have: leftover temporary files, a linked bank with its own mode, a settings file far
# too large. Checks that every file ends complete or exactly as it was, and that the user is
# told. The second argument is the tool that closes a window as a window manager does.
set -euo pipefail
app="$1"
send_close="$2"

home=$(mktemp -d)
export HOME="$home"
unset XDG_CONFIG_HOME
folder="$home/Draxon Zerva"
log="$home/app.log"
xvfb=""
runner=""
disk=""
cleanup() {
  [ -n "$runner" ] && kill "$runner" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$disk" ] && umount "$disk" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; ls -la "$folder" || true; cat "$log" || true; exit 1; }
size() { stat -c %s "$folder/$1"; }

# A virtual X server on a free display of its own (see app_first_run.sh).
# shellcheck source=../support/xvfb_display.sh
. "$(dirname "$0")/../support/xvfb_display.sh"
start_display() {
  start_own_xvfb 200 299 "$home/xvfb.log" || fail "no free X display"
  export DISPLAY=":$display"
}

stop_display() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
}

window_shown() { xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; }

# Starts the program and waits until its main window is up, its files are read and a little
# longer (its start-up work is then done); "at-once" returns as soon as the window shows. The
# window shows before the files are read: the ports file, which the program writes again while
# it starts when it is missing, tells when they are.
start_app() {
  : >"$log"
  rm -f "$folder/zervaports.dat"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$app" >"$log" 2>&1 &
  runner=$!
  for _ in $(seq 1 600); do
    window_shown "Zerva Controller" && break
    kill -0 "$runner" 2>/dev/null || fail "the program did not start"
    sleep 0.1
  done
  window_shown "Zerva Controller" || fail "the program's window did not show"
  [ "${1:-}" = at-once ] && return
  for _ in $(seq 1 600); do
    [ -f "$folder/zervaports.dat" ] && break
    kill -0 "$runner" 2>/dev/null || fail "the program ended while starting"
    sleep 0.1
  done
  [ -f "$folder/zervaports.dat" ] || fail "the program did not read its files"
  sleep 0.5
}

# Waits for the program to end and keeps its exit status in $status.
wait_app() {
  status=0
  wait "$runner" || status=$?
  runner=""
}

start_display

# 1. A first run ended by a logout saves like any other close.
start_app
kill -HUP "$runner"
wait_app; [ "$status" = 0 ] || fail "a logout ended the program with status $status"
[ "$(size M_ProgramData.dat)" = 5806078 ] || fail "SIGHUP: program bank not saved"
[ "$(size M_SetupData.dat)" = 18286018 ] || fail "SIGHUP: setup bank not saved"
[ "$(grep -o '\^|' "$folder/marvolenipzerva.dat" | wc -l)" = 87 ] || fail "SIGHUP: settings not saved"

# 2. A run without changes: leftovers of an interrupted save go, a linked bank stays linked
# and keeps its mode, and no bank file is touched.
mkdir -p "$home/banks"
mv "$folder/M_Pat_Int_Data.dat" "$home/banks/intonation.dat"
chmod 640 "$home/banks/intonation.dat"
ln -s "$home/banks/intonation.dat" "$folder/M_Pat_Int_Data.dat"
head -c 1000 "$folder/M_SetupData.dat" >"$folder/M_SetupData_temp1a2b3c4d.dat"
echo "the user's own copy" >"$folder/M_SetupData_copy.dat"
touch -h -d "2001-01-01 12:00" "$folder"/M_*.dat "$home/banks/intonation.dat"
before=$(cd "$folder" && stat -L -c '%n %s %Y %a' M_*Data.dat)
start_app
kill -HUP "$runner"
wait_app; [ "$status" = 0 ] || fail "the second run did not end cleanly"
[ ! -e "$folder/M_SetupData_temp1a2b3c4d.dat" ] || fail "the leftover temporary file is still there"
[ -f "$folder/M_SetupData_copy.dat" ] || fail "a file of the user's was removed"
[ -L "$folder/M_Pat_Int_Data.dat" ] || fail "the linked bank is no longer a link"
after=$(cd "$folder" && stat -L -c '%n %s %Y %a' M_*Data.dat)
[ "$before" = "$after" ] || fail "a quit without changes touched bank files: $before / $after"

# 3. A close of the window, the way its user closes it, writes what the run must write (a bank
# removed while it ran) and ends the program at once, with status 0.
start_app
rm "$folder/M_ProgramData.dat"
window=$(xwininfo -root -tree | awk '/"Zerva Controller"/ { print $1; exit }')
"$send_close" "$window" || fail "the close could not be sent to window '$window'"
wait_app; [ "$status" = 0 ] || fail "a close ended the program with status $status"
[ "$(size M_ProgramData.dat)" = 5806078 ] || fail "close: program bank not saved"
[ "$(grep -o '\^|' "$folder/marvolenipzerva.dat" | wc -l)" = 87 ] || fail "close: settings not saved"

# 4. A settings file far too large is left as it is, and the user is told in a message box.
rm "$folder/marvolenipzerva.dat"
truncate -s 1G "$folder/marvolenipzerva.dat"
start_app
for _ in $(seq 1 50); do
  window_shown "Some files could not be read" && break
  sleep 0.1
done
window_shown "Some files could not be read" || fail "no message box about the settings file"
grep -q "marvolenipzerva.dat\" could not be read: it holds 1.0 GB" "$log" || fail "the settings file is not named"
kill -TERM "$runner"
wait_app; [ "$status" = 0 ] || fail "the run with a huge settings file did not end cleanly"
[ "$(size marvolenipzerva.dat)" = 1073741824 ] || fail "the huge settings file was written over"
[ "$(stat -c %b "$folder/marvolenipzerva.dat")" -lt 100 ] || fail "the huge settings file was filled"
rm "$folder/marvolenipzerva.dat"

# 5. A lost display saves too: the banks removed while the program runs are written again.
start_app
rm "$folder/M_ProgramData.dat" "$folder/M_Alg_Data.dat"
stop_display
wait_app; [ "$status" = 0 ] || fail "a lost display ended the program with status $status"
[ "$(size M_ProgramData.dat)" = 5806078 ] || fail "lost display: program bank not saved"
[ -f "$folder/M_Alg_Data.dat" ] || fail "lost display: algorithm bank not saved"
[ "$(grep -o '\^|' "$folder/marvolenipzerva.dat" | wc -l)" = 87 ] || fail "lost display: settings not saved"

# A display lost the moment the window shows, while the program is still starting (its editor
# may not be built yet), ends it cleanly: no bank is written, the settings stay whole.
start_display
before=$(cd "$folder" && stat -c '%n %s %Y' M_*Data.dat)
start_app at-once
stop_display
wait_app; [ "$status" = 0 ] || fail "a display lost at start ended the program with status $status"
after=$(cd "$folder" && stat -c '%n %s %Y' M_*Data.dat)
[ "$before" = "$after" ] || fail "display lost at start: bank files changed: $before / $after"
[ "$(grep -o '\^|' "$folder/marvolenipzerva.dat" | wc -l)" = 87 ] || fail "display lost at start: settings not whole"

# 6. A full disk: a first run on a small file system cannot save the setups; the user is told,
# no partial file is left, and the program ends with a failure status.
disk="$home/small"
mkdir -p "$disk"
if mount -t tmpfs -o size=12m tmpfs "$disk" 2>/dev/null; then
  start_display
  export HOME="$disk"
  folder="$disk/Draxon Zerva"
  start_app
  kill -TERM "$runner"
  wait_app; [ "$status" = 1 ] || fail "a failed save ended with status $status"
  # A first run had no previous version of the file, so the message promises none.
  grep -q "M_SetupData.dat\" could not be written: no space left on device\.$" "$log" \
    || fail "the setup bank's failure is not told, or promises a previous version there was none of"
  [ ! -e "$folder/M_SetupData.dat" ] || fail "a partial setup bank was left"
  ! ls "$folder" | grep -q "_temp" || fail "temporary files were left"
  [ "$(size M_ProgramData.dat)" = 5806078 ] || fail "the banks that fit were not saved"
  stop_display
else
  echo "skipped the full-disk run: cannot mount a small tmpfs here (needs root)"
fi

echo "every way of ending kept the user's files"
