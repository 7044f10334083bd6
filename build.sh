#!/usr/bin/env bash
# The README's two jobs. Each installs what is missing, configures and builds.
#   ./build.sh demo   run the demo host on the bundled samples
#   ./build.sh test   build and pass every test on Qt 5 and on Qt 6, then on Qt 5
#                     under Valgrind, the sanitizers and the fuzzers
# JOBS=N limits the parallel jobs (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
PACKAGES=(cmake make g++ pkg-config qtbase5-dev qttools5-dev qttools5-dev-tools libboost-dev
          libgtest-dev libbenchmark-dev)
# Only the test job needs these: the Qt 6 build (with its Linguist tools for
# the demo host's translation, and the OpenGL headers that Qt 6 Gui asks for),
# the fuzzers (clang and its runtime with libFuzzer), tests/memcheck.sh, the
# API reference (doxygen, and the qhelpgenerator of each Qt for its Qt help
# file), the schema tests (xmllint) and the checks of the code's layout and of
# its functions (clang-format, clang-tidy), the shells whose completions
# kvtool writes (zsh, fish), and the editor whose language server client the
# test of kvtool lsp drives (neovim).
TEST_PACKAGES=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
               clang libclang-rt-14-dev valgrind doxygen qhelpgenerator-qt5 qt6-documentation-tools
               libxml2-utils clang-format clang-tidy zsh fish neovim)

# install_missing PACKAGE...
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The builds are the presets of CMakePresets.json (build, build-qt6, build-asan,
# build-tsan, build-fuzz); the test job adds warnings as errors to each.
WERROR=()

# configure_and_build PRESET [CMAKE ARGS...]: configures and builds what the
# preset's build builds.
configure_and_build() {
    local preset=$1
    shift
    cmake --preset "$preset" "${WERROR[@]}" "$@"
    cmake --build --preset "$preset" -j "$JOBS"
}

# stage NAME COMMAND...: runs one stage of the job, with its name and its time.
stage() {
    local name=$1 start=$SECONDS
    shift
    echo "==> $name"
    "$@"
    local took=$((SECONDS - start))
    STAGE_TIMES+=("$(printf '%-34s %3d min %02d s' "$name" $((took / 60)) $((took % 60)))")
    echo "==> $name: done in $((took / 60)) min $((took % 60)) s"
}
STAGE_TIMES=()

print_stage_times() {
    echo "==> Stages of ./build.sh $1:"
    printf '    %s\n' "${STAGE_TIMES[@]}"
}

# run_suite PRESET: builds a preset and runs its tests (the tsan preset builds
# and runs only the tests labelled "thread").
run_suite() {
    configure_and_build "$1"
    ctest --preset "$1" -j "$JOBS"
}

# Every C++ file of the tree in the house layout (.clang-format). A file out of
# it fails the stage; `clang-format -i FILE` puts it right.
run_format_check() {
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# clang-tidy (.clang-tidy) on every source of the library and of kvtool, with
# the Qt 5 build's compile commands: a finding fails the stage. The findings
# come on the standard output; the standard error only counts the warnings in
# Qt's headers that the checks leave out.
run_tidy() {
    git ls-files -z 'src/*.cpp' 'tools/kvtool/*.cpp' | grep -zv '^src/host/standin/' |
        xargs -0 -n 4 -P "$JOBS" clang-tidy -p build --quiet --warnings-as-errors='*' 2>/dev/null
}

# The API reference: every public class and member documented, or a warning
# fails the stage (warnings are errors). The Qt 5 and Qt 6 builds make it
# too, and their package tests check that it is installed.
run_doxygen() {
    cmake --build build --target doxygen
}

# The programs of the normal build under Valgrind: no memory error, no definite leak.
run_memcheck() {
    JOBS=$JOBS tests/memcheck.sh build
}

# The fuzzers of the file readers, of the check before every reading and of
# the language server, built with clang, each for 60 seconds. They run for a
# fixed time, so all seven run at once, whatever the processors.
run_fuzz_tests() {
    configure_and_build fuzz -DTARNKV_FUZZ_SECONDS=60
    (cd build-fuzz/fuzz && ctest --output-on-failure -j 7 -L fuzz)
}

# A scripted session of the demo host (examples/demo-host/session.txt): a
# small drawing typed and clicked through the command line, a fillet and a
# hatch, a command held by the busy gate until it opens, a new layer, and a
# line begun, so that the screenshot shows what it asks. It runs on a copy of
# the samples with one faulty file of each kind (examples/demo-host/faulty),
# so that the window shows how a file that fails to load is told.
DEMO_SCRIPT=examples/demo-host/session.txt
DEMO_SAMPLES=build/demo-samples
DEMO_SCREENSHOT=build/demo-host.png

run_demo() {
    configure_and_build default
    rm -rf "$DEMO_SAMPLES"
    mkdir -p "$DEMO_SAMPLES"
    cp -R examples/actions examples/templates "$DEMO_SAMPLES"/
    cp -R examples/demo-host/faulty/. "$DEMO_SAMPLES"/
    QT_QPA_PLATFORM=offscreen ./build/examples/demo-host/demo-host --samples "$DEMO_SAMPLES" \
        --script "$DEMO_SCRIPT" --screenshot "$DEMO_SCREENSHOT"
    echo "Screenshot of the demo host: $DEMO_SCREENSHOT"
}

case "${1:-}" in
    test) WERROR=(-DTARNKV_WERROR=ON)
          stage "Installing what is missing" install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
          stage "Layout of the code (clang-format)" run_format_check
          stage "Qt 5: build and tests" run_suite default
          stage "clang-tidy on the library and kvtool" run_tidy
          stage "Qt 6: build and tests" run_suite qt6
          stage "API reference" run_doxygen
          stage "Valgrind memcheck" run_memcheck
          stage "AddressSanitizer, UBSan: tests" run_suite asan
          stage "ThreadSanitizer: thread tests" run_suite tsan
          stage "Fuzzers" run_fuzz_tests
          print_stage_times test ;;
    demo) stage "Installing what is missing" install_missing "${PACKAGES[@]}"
          stage "Demo host" run_demo
          print_stage_times demo ;;
    *) echo "usage: $0 demo|test" >&2; exit 2 ;;
esac
