#!/usr/bin/env bash
# Shows each change that clang-format, with the committed .clang-format, would
# make to a C++ file, as a unified diff of that file, and fails when there is
# any.
#   scripts/check_format.sh           every C++ file of the tree: tracked, and
#                                     new ones not yet added unless ignored
#   scripts/check_format.sh FILE...   these files
# clang-format -i FILE makes the changes. The style was written for the
# clang-format version that .clang-format names; another version may lay some
# lines out otherwise, and the check warns first when it runs another.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  files=("$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # A tracked file deleted in the worktree is no longer there to format.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.cc' '*.h' |
    sort -u | while IFS= read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
else
  mapfile -t files < <(find app bench fuzz src tests tools -name '*.cpp' -o -name '*.hpp' -o -name '*.cc' -o -name '*.h' | sort)
fi
[ ${#files[@]} -eq 0 ] && exit 0

if ! command -v clang-format >/dev/null; then
  echo "check_format: no clang-format on PATH (scripts/setup-deps.sh installs it)" >&2
  exit 1
fi
version=$(clang-format --version | head -1)
wanted=$(sed -n 's/.*clang-format \([0-9][0-9]*\).*/\1/p' .clang-format | head -1)
found=$(echo "$version" | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p')
if [ -n "$wanted" ] && [ "$found" != "$wanted" ]; then
  echo "check_format: warning: this is $version, but .clang-format was written for clang-format $wanted;" \
    "a line it lays out otherwise may be its version's doing, not the file's" >&2
fi

# clang-format reports each place as "file:line:col: warning: code should be
# clang-formatted [-Wclang-format-violations]". Each batch prints the file of
# each place, one whole line a write, so that batches running side by side do
# not mix their output. A clang-format that fails (a file it cannot read, an
# option of .clang-format its version does not know) fails the check.
if ! changed=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "${QUENLOR_JOBS:-$(nproc)}" sh -c '
    out=$(clang-format --style=file --dry-run "$@" 2>&1) || { printf "%s\n" "$out" >&2; exit 255; }
    printf "%s\n" "$out" | awk -F: "/-Wclang-format-violations/ { print \$1; fflush() }"' _ | sort -u); then
  echo "check_format: $version failed" >&2
  exit 1
fi
if [ -n "$changed" ]; then
  while IFS= read -r f; do
    clang-format --style=file "$f" | diff -u --label "$f" --label "$f, as clang-format lays it out" "$f" - || true
  done <<<"$changed"
  echo "check_format: $(echo "$changed" | wc -l) file(s) differ from $version with .clang-format:" \
    $changed >&2
  exit 1
fi
