#!/usr/bin/env bash
# Lists each C++ file that clang-format, with the committed .clang-format,
# would change (with how many places), and fails when there is any.
#   scripts/check_format.sh           every C++ file of the tree
#   scripts/check_format.sh FILE...   these files
# To see the changes of one file: clang-format FILE | diff FILE -
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.cc' '*.h')
else
  mapfile -t files < <(find app bench fuzz src tests tools -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' -o -name '*.h' | sort)
fi

# clang-format reports each place as "file:line:col: error: code should be
# clang-formatted [-Wclang-format-violations]".
# Each batch keeps only those lines, one whole line a write, so that batches
# running side by side do not mix their output.
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "${QUENLOR_JOBS:-$(nproc)}" sh -c \
    'clang-format --style=file --dry-run "$@" 2>&1 | grep --line-buffered -e "-Wclang-format-violations"' _ |
  cut -d: -f1 | sort | uniq -c | awk '{print $2 " (" $1 ")"}' || true)
if [ -n "$report" ]; then
  echo "$report"
  echo "check_format: $(echo "$report" | wc -l) file(s) differ from $(clang-format --version | head -1) with .clang-format" >&2
  exit 1
fi
