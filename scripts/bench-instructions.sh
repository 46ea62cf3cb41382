#!/usr/bin/env bash
# Decides the benchmarks' ratio goals by instruction counts (valgrind's
# callgrind), which do not swing with the machine's load the way times do.
#
#   scripts/bench-instructions.sh                 every bench below
#   scripts/bench-instructions.sh statements ilf  the benches named
#   BUILD=/path/to/build scripts/bench-instructions.sh ...   another build
#   MARGIN=1 scripts/bench-instructions.sh ...    also each goal's figure were
#                                                 the path it holds 1.5x
#
# Each bench runs once under callgrind with collection off; it counts only its
# measured paths (bench/instructions.hpp), each row or case once, and prints
# the ratio goals its verdict holds. This script divides the counts and prints
# every goal in the words of the bench's verdict line, with its figure by
# instructions and met or missed; it exits 1 when a goal is missed, 2 when a
# bench could not be measured. JOBS (4) benches run at a time; all of them
# take about three minutes so (each bench's own time under valgrind is
# printed with its verdict). Goals of time against an outside peer, of
# memory and of page faults, and the budgets in ms, stay with the benches'
# own timed verdicts (bench/README.md).
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD:-$root/build}"

# bench name, then the arguments that run only the rows and cases its ratio
# goals read (the other rows, the fresh-process summaries and the long
# memory rows take minutes under valgrind and feed no ratio goal).
declare -A args=(
  [statements]="--benchmark_filter=BM_FirstRun|BM_SteadyRun"
  [weighted_tables]="--benchmark_filter=NONE"
  [combine]=""
  [ilf]="--benchmark_filter=NONE"
  [conditions]="--benchmark_filter=BM_ConditionSetCold"
  [editors]=""
  [gadget_ticks]=""
  [remove_logic]=""
  [tick]="--benchmark_filter=BM_NormalTick|BM_ShortTick"
  [recorder_log]=""
  [environment]="--benchmark_filter=NONE"
  [file_gadgets]="--benchmark_filter=NONE"
  [logic_checks]="--benchmark_filter=NONE"
  [output_report]="--benchmark_filter=NONE"
  [memory]=""
  [logic_window]="--benchmark_filter=NONE"
  [mapviewer2]="--benchmark_filter=NONE"
  [rich_text]=""
  [dialogue]="--benchmark_filter=NONE"
)
# The longest first (about 140 s for file_gadgets down to a few seconds), so
# that JOBS at a time end together.
order=(file_gadgets editors recorder_log output_report combine memory ilf environment dialogue statements logic_window
  remove_logic tick conditions logic_checks weighted_tables mapviewer2 rich_text gadget_ticks)

if ! command -v valgrind >/dev/null; then
  echo "valgrind not found (scripts/setup-deps.sh installs it)" >&2
  exit 2
fi

benches=("$@")
[ ${#benches[@]} -eq 0 ] && benches=("${order[@]}")
for b in "${benches[@]}"; do
  b="${b#bench_}"
  if [ -z "${args[$b]+set}" ]; then
    echo "no ratio goal of bench_$b is decided by instructions; these are: ${order[*]}" >&2
    exit 2
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/quenlor-instructions.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Each bench under callgrind, JOBS of them at a time (instruction counts do
# not mind the neighbours).
jobs="${JOBS:-4}"
measure() {
  local b="$1" out="$work/$1"
  mkdir -p "$out"
  # The benches write their scratch files into a folder of their own; they
  # run in the work folder so that nothing else is left behind.
  local start=$SECONDS
  # shellcheck disable=SC2086
  (cd "$out" && QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$out/callgrind.out" "$build/bench/bench_$b" ${args[$b]} >"$out/stdout" 2>"$out/stderr")
  echo $((SECONDS - start)) >"$out/seconds"
}
status=0
running=0
for b in "${benches[@]}"; do
  b="${b#bench_}"
  if [ ! -x "$build/bench/bench_$b" ]; then
    echo "bench_$b: $build/bench/bench_$b not built (cmake --build $build --target bench_$b)" >&2
    status=2
    continue
  fi
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  measure "$b" &
  running=$((running + 1))
done
wait

for b in "${benches[@]}"; do
  b="${b#bench_}"
  out="$work/$b"
  [ -d "$out" ] || continue
  # The bench's own verdict (its times under valgrind mean nothing) decides
  # nothing here; a bench that could not run does.
  if ! grep -q '^quenlor-goal' "$out/stdout"; then
    echo "bench_$b: no goal printed under valgrind; the end of its output:" >&2
    tail -n 20 "$out/stderr" "$out/stdout" >&2
    status=2
    continue
  fi
  python3 - "$b" "$out" "$(cat "$out/seconds" 2>/dev/null)" <<'EOF'
import glob, os, sys

bench, out, seconds = sys.argv[1], sys.argv[2], sys.argv[3]
margin = os.environ.get("MARGIN") == "1"
counts = {}  # name -> [instructions, runs]
for path in glob.glob(os.path.join(out, "callgrind.out*")):
    desc, total = None, None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("desc: Trigger: Client Request: quenlor-count\t"):
                desc = line.rstrip("\n").split("\t")[1:]
            elif line.startswith("summary:") or line.startswith("totals:"):
                total = int(line.split()[1])
    if desc and total is not None:
        c = counts.setdefault(desc[0], [0, 0])
        c[0] += total
        c[1] += int(desc[1])

goals = []
with open(os.path.join(out, "stdout"), errors="replace") as f:
    for line in f:
        if line.startswith("quenlor-goal\t"):
            fields = line.rstrip("\n").split("\t")
            goal, num, den, limit = fields[1:5]
            per = float(fields[5]) if len(fields) > 5 else 1.0
            goals.append((goal, num, den, float(limit), per))

def per_run(name):
    c = counts.get(name)
    if not c or c[0] == 0 or c[1] == 0:
        return None
    return c[0] / c[1]

parts, missed, broken = [], False, False
for goal, num, den, limit, per in goals:
    a, b = per_run(num), per_run(den)
    if a is None or b is None:
        parts.append(f"{goal} not counted ({num if a is None else den})")
        broken = True
        continue
    # A goal per unit of data (time per byte) divides by how many times the
    # data of den the data of num is.
    ratio = a / b / per
    met = ratio <= limit
    missed |= not met
    parts.append(f"{goal} {ratio:.4g}x by instructions ({a / 1e6:.4g}M against {b / 1e6:.4g}M; "
                 f"goal <= {limit:.4g}x) {'met' if met else 'missed'}")
    if margin:
        print(f"  {goal}: with its measured path 1.5x, {1.5 * ratio:.4g}x "
              f"{'met: the goal would not notice' if 1.5 * ratio <= limit else 'missed'}")
print(f"bench_{bench} verdict by instructions ({seconds} s under valgrind): " + "; ".join(parts))
sys.exit(2 if broken else 1 if missed else 0)
EOF
  rc=$?
  [ $rc -gt $status ] && status=$rc
done
exit $status
