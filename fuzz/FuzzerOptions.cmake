# TARNKV_BUILD_FUZZERS: the libFuzzer targets of fuzz/. They need clang, and the
# library is built with the same sanitizers, with coverage for the fuzzer.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TARNKV_BUILD_FUZZERS needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
if(TARNKV_SANITIZE)
    message(FATAL_ERROR "TARNKV_BUILD_FUZZERS brings its own sanitizers: leave TARNKV_SANITIZE empty")
endif()
set(TARNKV_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${TARNKV_FUZZ_SANITIZERS})
add_link_options(${TARNKV_FUZZ_SANITIZERS})
