#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the committed .clang-format, and lists those files.
# To fix them: clang-format -i <file>...
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format="${CLANG_FORMAT:-clang-format}"
if ! command -v "$clang_format" > /dev/null; then
  echo "check-format: $clang_format not found (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

count=$(git ls-files -- '*.cpp' '*.h' | wc -l)

# clang-format names each file it would change in its warnings ("file:line:col: error: ...").
report=$(git ls-files -z -- '*.cpp' '*.h' \
  | xargs -0 -n 32 -P "$(nproc)" "$clang_format" --dry-run --Werror 2>&1 || true)
mapfile -t unformatted < <(printf '%s\n' "$report" \
  | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -eq 0 ] && [ -n "$report" ]; then
  # Something else went wrong (a file that cannot be read, a bad .clang-format): show it.
  printf '%s\n' "$report" >&2
  exit 1
fi

if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-format: ${#unformatted[@]} file(s) differ from .clang-format ($("$clang_format" --version)):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Fix with: clang-format -i <file>..." >&2
  exit 1
fi
echo "check-format: $count files in the committed format"
