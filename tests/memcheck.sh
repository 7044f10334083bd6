#!/usr/bin/env bash
# Runs every test program of a build under Valgrind's memcheck, each program
# as one process: a memory error or a definite leak fails the run. Programs
# labelled "slow" are left out (they only stream large files).
#   tests/memcheck.sh [BUILD_DIR]    default: build (configured and built if needed)
# JOBS=N runs N programs at once (default: the number of processors). The
# reports are in BUILD_DIR/memcheck/PROGRAM.log.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
command -v valgrind >/dev/null || { echo "memcheck.sh needs valgrind" >&2; exit 2; }

[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j "$jobs"

programs=$(cd "$build" && ctest -N -V -LE slow |
           sed -n 's|^[0-9]*: Test command: \([^ ]*/tst_[^ /]*\) .*|\1|p' | sort -u)
[ -n "$programs" ] || { echo "memcheck.sh: no test program in $build" >&2; exit 2; }

logs=$build/memcheck
rm -rf "$logs"
mkdir -p "$logs"

run_program() {
    local program=$1 name
    name=$(basename "$program")
    # Valgrind cannot follow the code that Qt's regular expressions compile at run time.
    if QT_QPA_PLATFORM=offscreen QT_ENABLE_REGEXP_JIT=0 valgrind --tool=memcheck --leak-check=full \
        --errors-for-leak-kinds=definite --show-leak-kinds=definite --error-exitcode=1 \
        --suppressions=tests/valgrind.supp --num-callers=30 \
        --log-file="$logs/$name.log" "$program" >"$logs/$name.out" 2>&1; then
        echo "clean   $name"
    else
        echo "FAILED  $name (see $logs/$name.log and $name.out)"
    fi
}
export -f run_program
export logs

start=$(date +%s)
results=$(printf '%s\n' $programs | xargs -P "$jobs" -I{} bash -c 'run_program "$1"' _ {})
echo "$results" | sort
echo "memcheck of $(echo "$programs" | wc -l) programs took $(( $(date +%s) - start )) s"
! echo "$results" | grep -q '^FAILED'
