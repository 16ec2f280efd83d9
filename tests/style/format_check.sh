#!/usr/bin/env bash
# Every C++ source the repository tracks must be as .clang-format lays it
# out; prints the files that are not and fails.
#   tests/style/format_check.sh [repository root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"
command -v clang-format > /dev/null || { echo "format check: clang-format is missing" >&2; exit 2; }
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp')
[ ${#sources[@]} -gt 0 ] || { echo "format check: no sources found under $root" >&2; exit 2; }
bad=()
for f in "${sources[@]}"; do
  clang-format --dry-run --Werror "$f" > /dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "format check: ${#bad[@]} of ${#sources[@]} sources differ from .clang-format:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "run: clang-format -i <file>" >&2
  exit 1
fi
echo "format check: ${#sources[@]} sources as .clang-format lays them out"
