#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and passes on its exit status.
#   tests/support/with_xvfb.sh <command> [arguments...]
# The server takes a free display from :90 up, never :0, where a desktop or another test's
# server may be; headless tests point DISPLAY at a display that does not exist, so they never
# meet this one. Several of these may start at once (ctest -j): a display taken between the
# check and the start makes that server fail, and the next number is tried.
set -uo pipefail

logdir=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$logdir"
}
trap cleanup EXIT

# shellcheck source=xvfb_display.sh
. "$(dirname "$0")/xvfb_display.sh"
start_own_xvfb 90 399 "$logdir/xvfb.log"
[ -n "$display" ] || { echo "with_xvfb: no X server could be started"; cat "$logdir/xvfb.log"; exit 1; }

# With no window manager the server knows none of the window manager's property names, and
# JUCE's queries of them fail loudly on every window; naming them once keeps the test logs
# readable. A property set on the root window and removed again leaves only its name behind,
# so the program finds the same empty properties as before.
# A test named for a bare X server gets the server as a fresh display without a window manager
# is: nothing made known to it beforehand.
case "$*" in *BareXServer*) bare=1 ;; *) bare=0 ;; esac
if [ "$bare" = 0 ] && command -v xprop >/dev/null; then
  for atom in WM_PROTOCOLS WM_TAKE_FOCUS WM_DELETE_WINDOW _NET_WM_PING WM_CHANGE_STATE WM_STATE _NET_WM_WINDOW_TYPE _NET_WM_STATE _NET_WM_STATE_HIDDEN \
    _NET_WM_STATE_FULLSCREEN _NET_FRAME_EXTENTS _NET_WORKAREA _MOTIF_WM_HINTS _WIN_HINTS KWM_WIN_DECORATION \
    _KDE_NET_WM_WINDOW_TYPE_OVERRIDE _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_MOVE _NET_WM_ACTION_RESIZE \
    _NET_WM_ACTION_MINIMIZE _NET_WM_ACTION_MAXIMIZE _NET_WM_ACTION_CLOSE _NET_WM_PID _NET_WM_NAME \
    _NET_WM_ICON _NET_ACTIVE_WINDOW _NET_WM_WINDOW_TYPE_NORMAL _NET_WM_STATE_ABOVE; do
    xprop -display ":$display" -root -f "$atom" 8s -set "$atom" "" >/dev/null 2>&1
    xprop -display ":$display" -root -remove "$atom" >/dev/null 2>&1
  done
fi

# The X11 and font libraries that JUCE loads at run time keep allocations to the end of the
# process and are unloaded before the leak check runs, so their leaks cannot be told apart by
# library; leak checking is for our own code, which the headless tests cover.
DISPLAY=":$display" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@"
