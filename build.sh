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
# API reference (doxygen) and the schema tests (xmllint).
TEST_PACKAGES=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
               clang libclang-rt-14-dev valgrind doxygen libxml2-utils)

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

# configure_and_build DIR [CMAKE ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$JOBS"
}

run_tests() {
    configure_and_build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
}

# The same suite built against Qt 6.
run_qt6_tests() {
    configure_and_build build-qt6 -DTARNKV_QT_VERSION=6
    (cd build-qt6 && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
}

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# tests labelled "thread" under ThreadSanitizer (only their programs are built).
run_sanitizer_tests() {
    configure_and_build build-asan -DTARNKV_SANITIZE=address,undefined
    (cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
    cmake -S . -B build-tsan -DTARNKV_SANITIZE=thread
    cmake --build build-tsan -j "$JOBS" --target tarnkv_thread_tests
    (cd build-tsan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" -L thread)
}

# The API reference: every public class and member documented, or a warning
# fails the stage (warnings are errors).
run_doxygen() {
    cmake --build build --target doxygen
}

# The programs of the normal build under Valgrind: no memory error, no definite leak.
run_memcheck() {
    JOBS=$JOBS tests/memcheck.sh build
}

# The fuzzers of the file readers, built with clang, each for 60 seconds. They
# run for a fixed time, so all six run at once, whatever the processors.
run_fuzz_tests() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTARNKV_BUILD_FUZZERS=ON -DBUILD_TESTING=OFF \
        -DTARNKV_FUZZ_SECONDS=60
    cmake --build build-fuzz -j "$JOBS" --target tarnkv_fuzzers
    (cd build-fuzz/fuzz && ctest --output-on-failure -j 6 -L fuzz)
}

# A scripted session of the demo host: plain actions, toggles (one switched on,
# one off), a check box, the widget action, and the busy gate, which sets
# commands aside until it is switched off; then two names typed on the command
# line, and a screenshot of the window. It runs on a copy of the samples with
# one faulty file of each kind (examples/demo-host/faulty), so that the window
# shows how a file that fails to load is told.
DEMO_SESSION=ID_LINE,ID_ORTHO,ID_GRID,ID_SNAP,ID_BUSY,ID_CIRCLE,ID_FILLET,ID_LAYER_BOX,ID_BUSY
DEMO_TYPED=Polygon,Hatch
DEMO_SAMPLES=build/demo-samples
DEMO_SCREENSHOT=build/demo-host.png

run_demo() {
    configure_and_build build
    rm -rf "$DEMO_SAMPLES"
    mkdir -p "$DEMO_SAMPLES"
    cp -R examples/actions examples/templates "$DEMO_SAMPLES"/
    cp -R examples/demo-host/faulty/. "$DEMO_SAMPLES"/
    QT_QPA_PLATFORM=offscreen ./build/examples/demo-host/demo-host --samples "$DEMO_SAMPLES" \
        --trigger "$DEMO_SESSION" --type "$DEMO_TYPED" --screenshot "$DEMO_SCREENSHOT"
    echo "Screenshot of the demo host: $DEMO_SCREENSHOT"
}

case "${1:-}" in
    test) install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
          run_tests; run_qt6_tests; run_doxygen; run_memcheck; run_sanitizer_tests; run_fuzz_tests ;;
    demo) install_missing "${PACKAGES[@]}"; run_demo ;;
    *) echo "usage: $0 demo|test" >&2; exit 2 ;;
esac
