#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZERVA_BUILD_TESTS=OFF
cmake --build "$build" --target ZervaController

app="$build/src/ZervaController_artefacts/Release/Zerva Controller"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  echo "No display: starting Zerva Controller on a virtual X server (xvfb-run)."
  exec xvfb-run -a "$app"
fi
exec "$app"
