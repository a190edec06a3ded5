# Sourced by the whole-window test scripts. start_xvfb FIRST LAST LOG starts a virtual X server
# on the first free display from FIRST to LAST, away from :0 (headless unit tests running
# beside these fall back to :0 and must not find a server there that goes away under them),
# exports DISPLAY and leaves the server's process id in xvfb_pid.
start_xvfb() {
  local first="$1" last="$2" log="$3" n display=""
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "no free X display"; return 1; }
  Xvfb ":$display" -screen 0 1400x1200x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$display"
}
