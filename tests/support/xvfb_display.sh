# Sourced by the scripts that need a virtual X server of their own.
#
# start_own_xvfb FIRST LAST LOG starts Xvfb on the first free display from FIRST to LAST, with
# its output appended to LOG, and sets xvfb (the server's process) and display (its number).
# Fails, with both empty, when no server could be started. Other tests start servers at the
# same time: a display taken between the check and the start makes this server fail, and the
# next number is tried. The server is ours when its lock names our process.
start_own_xvfb() {
  local first=$1 last=$2 log=$3 n
  display=""
  xvfb=""
  for n in $(seq "$first" "$last"); do
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >>"$log" 2>&1 &
    xvfb=$!
    # A loaded machine can take seconds to start one; the deadline is in time, not in checks.
    local deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.02
    done
    if kill -0 "$xvfb" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ] &&
      [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb" ]; then
      display=$n
      return 0
    fi
    # A server that lost the display to another ends by itself; one still starting past the
    # deadline would not, and waiting for it would wait for ever.
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
  done
  return 1
}
