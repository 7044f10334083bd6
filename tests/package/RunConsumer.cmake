# Run by CTest: install (and find the schemas installed), then configure,
# build and run two projects against the installed package, built with
# CONSUMER_FLAGS (the sanitizers of the library, if any): the small consumer,
# and the minimal host example on its own, outside the tree.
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
foreach(schema tcmd.xsd map.xsd tqrb.xsd catalog.xml)
    if(NOT EXISTS ${prefix}/share/tarnkv/schemas/${schema})
        message(FATAL_ERROR "not installed: share/tarnkv/schemas/${schema}")
    endif()
endforeach()
consume(consumer ${CONSUMER_DIR} "ran Hello")
consume(minimal-host ${MINIMAL_HOST_DIR} "Line:\n  Pick the start point of the line\n")

find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
    file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
    run(${PKG_CONFIG} --libs tarnkv)
    if(NOT output MATCHES "-ltarnkv")
        message(FATAL_ERROR "pkg-config gives: ${output}")
    endif()
endif()
message(STATUS "consumer and minimal host built and ran against ${prefix}")
