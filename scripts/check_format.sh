#!/usr/bin/env bash
# Shows each change that clang-format, with the committed .clang-format, would
# make to a C++ file, as a unified diff of that file, and fails when there is
# any.
#   scripts/check_format.sh           every C++ file of the tree: tracked, and
#                                     new ones not yet added unless ignored
#   scripts/check_format.sh FILE...   these files
# A C++ file is one whose name ends as a C++ source or header does (.cpp,
# .hpp, .cc, .h, ...), or one that such a file includes, whatever its name
# ends with (.inc, .ipp, ...): scripts/check_layers.py --list names them.
# clang-format -i FILE makes the changes. A file with a carriage return in
# it (CR LF line ends) fails too: clang-format keeps the line ends it finds,
# and the files here end their lines with LF alone. The style was written for the
# clang-format version that .clang-format names; another version may lay some
# lines out otherwise, and the check warns first when it runs another.
set -euo pipefail
cd "$(dirname "$0")/.."
# The endings of C++ sources and headers (scripts/check_layers.py's CPP_ENDINGS).
cpp_endings=(cpp cc cxx c hpp h hh hxx)
if [ $# -gt 0 ]; then
  files=("$@")
else
  if ! listed=$(scripts/check_layers.py --list); then
    echo "check_format: scripts/check_layers.py --list could not read every file (above)" >&2
    exit 1
  fi
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Of those, the ones git does not ignore (check-ignore fails when it
    # ignores none), and every other C++ file git has or would add.
    listed=$(git check-ignore --stdin --non-matching --verbose <<<"$listed" || [ $? -eq 1 ])
    listed=$(sed -n 's/^::\t//p' <<<"$listed")$'\n'$(git ls-files --cached --others --exclude-standard -- \
      "${cpp_endings[@]/#/*.}")
  fi
  # A tracked file deleted in the worktree is no longer there to format.
  mapfile -t files < <(sort -u <<<"$listed" | while IFS= read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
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

# Carriage returns, which clang-format keeps: each file that holds one, with
# the first line that does.
status=0
while IFS= read -r f; do
  line=$(grep -n -m1 --binary-files=text $'\r' -- "$f" | cut -d: -f1)
  echo "check_format: $f:$line: a carriage return (CR LF line ends); lines end with LF alone here:" \
    "sed -i 's/\r\$//' $f" >&2
  status=1
done < <(printf '%s\0' "${files[@]}" | xargs -0 grep -l --binary-files=text -e $'\r' -- || true)

# clang-format picks the language by the name's ending (another than C++ for
# .js, .json, .proto, ...). A file whose name ends otherwise than as C++'s do
# (an included .inc, .ipp, ...) is handed over on its standard input under its
# name with .cpp added, so that it is read as C++ whatever its ending.
cpp_named() {
  local ending
  for ending in "${cpp_endings[@]}"; do [[ $1 == *."$ending" ]] && return 0; done
  return 1
}
named=()
others=()
for f in "${files[@]}"; do
  if cpp_named "$f"; then named+=("$f"); else others+=("$f"); fi
done
laid_out() {
  if cpp_named "$1"; then clang-format --style=file "$1"; else clang-format --style=file --assume-filename="$1.cpp" <"$1"; fi
}

# clang-format reports each place as "file:line:col: warning: code should be
# clang-formatted [-Wclang-format-violations]". Each batch prints the file of
# each place, one whole line a write, so that batches running side by side do
# not mix their output. A clang-format that fails (a file it cannot read, an
# option of .clang-format its version does not know) fails the check.
failed() {
  echo "check_format: $version failed" >&2
  exit 1
}
changed=""
if [ ${#named[@]} -gt 0 ] && ! changed=$(printf '%s\0' "${named[@]}" |
  xargs -0 -n 40 -P "${QUENLOR_JOBS:-$(nproc)}" sh -c '
    out=$(clang-format --style=file --dry-run "$@" 2>&1) || { printf "%s\n" "$out" >&2; exit 255; }
    printf "%s\n" "$out" | awk -F: "/-Wclang-format-violations/ { print \$1; fflush() }"' _ | sort -u); then
  failed
fi
for f in "${others[@]}"; do
  out=$(clang-format --style=file --dry-run --assume-filename="$f.cpp" <"$f" 2>&1) || { echo "$out" >&2 && failed; }
  if [[ $out == *-Wclang-format-violations* ]]; then changed+=${changed:+$'\n'}$f; fi
done
if [ -n "$changed" ]; then
  while IFS= read -r f; do
    laid_out "$f" | diff -u --label "$f" --label "$f, as clang-format lays it out" "$f" - || true
  done <<<"$changed"
  echo "check_format: $(echo "$changed" | wc -l) file(s) differ from $version with .clang-format:" \
    $changed >&2
  exit 1
fi
exit $status
