#!/usr/bin/env bash
# Runs the VST3 host test with HOME in a fresh folder, on a virtual X server of its own.
set -euo pipefail
[ -x "${1:-}" ] || { echo "no test program"; exit 1; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home"
unset XDG_CONFIG_HOME

"$(dirname "$0")/../support/with_xvfb.sh" "$@"
