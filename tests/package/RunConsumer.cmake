# Run by CTest: install, then configure, build and run two projects against
# the installed package, built with CONSUMER_FLAGS (the sanitizers of the
# library, if any): the small consumer, and the minimal host example on its
# own, outside the tree.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

# consume(NAME SOURCE_DIR EXPECTED_OUTPUT_REGEX): builds the project in
# SOURCE_DIR, runs its executable NAME and checks what it prints.
function(consume name source expected)
    set(build ${WORK_DIR}/${name})
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_PREFIX_PATH=${prefix}
        "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
    run(${CMAKE_COMMAND} --build ${build})
    run(${build}/${name})
    if(NOT output MATCHES "${expected}")
        message(FATAL_ERROR "unexpected output of ${name}: ${output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
consume(consumer ${CONSUMER_DIR} "ran Hello\npicked Line\n")
consume(minimal-host ${MINIMAL_HOST_DIR} "Line:\n  Pick the start point of the line\n")

# A consumer that asks for the other Qt does not take this package.
if(QT_VERSION STREQUAL "5")
    set(other_qt 6)
else()
    set(other_qt 5)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/other-qt
        -DCMAKE_PREFIX_PATH=${prefix} -DTARNKV_QT_VERSION=${other_qt}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "\\(Qt ${QT_VERSION}\\)")
    message(FATAL_ERROR "a consumer of Qt ${other_qt} took the Qt ${QT_VERSION} package (${status}):\n${out}\n${err}")
endif()

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
    file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
    run(${PKG_CONFIG} --libs tarnkv${NAME_SUFFIX})
    if(NOT output MATCHES "-ltarnkv${NAME_SUFFIX}")
        message(FATAL_ERROR "pkg-config gives: ${output}")
    endif()
endif()
message(STATUS "consumer and minimal host built and ran against ${prefix}")
