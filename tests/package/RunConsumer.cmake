# Run by CTest, one STEP at a time (see CMakeLists.txt). Consumers are built
# with CONSUMER_FLAGS, the sanitizers of the library, if any.
set(prefix ${WORK_DIR}/moved-prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_output name expected)
    if(NOT output MATCHES "${expected}")
        message(FATAL_ERROR "unexpected output of ${name}: ${output}")
    endif()
endfunction()

# consume(NAME SOURCE_DIR EXPECTED_OUTPUT_REGEX): builds the CMake project in
# SOURCE_DIR, runs its executable NAME and checks what it prints.
function(consume name source expected)
    set(build ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${build})
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_PREFIX_PATH=${prefix}
        "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
    run(${CMAKE_COMMAND} --build ${build})
    run(${build}/${name})
    expect_output(${name} "${expected}")
endfunction()

set(minimal_host_output "Line:\n  Pick the start point of the line\n")

if(STEP STREQUAL "install")
    file(REMOVE_RECURSE ${WORK_DIR})
    run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
    file(RENAME ${WORK_DIR}/prefix ${prefix})
    # A Qt 6 build's headers, documents and schemas are in folders of their own.
    set(headers include/tarnkv)
    if(NAME_SUFFIX)
        set(headers include/tarnkv${NAME_SUFFIX}/tarnkv)
    endif()
    set(schemas share/tarnkv${NAME_SUFFIX}/schemas)
    foreach(installed ${headers}/tarnkv_version.h share/doc/tarnkv${NAME_SUFFIX}/LICENSE
                      ${schemas}/tcmd.xsd ${schemas}/map.xsd ${schemas}/tqrb.xsd ${schemas}/catalog.xml)
        if(NOT EXISTS ${prefix}/${installed})
            message(FATAL_ERROR "not installed: ${installed}")
        endif()
    endforeach()

elseif(STEP STREQUAL "cmake")
    consume(consumer ${CONSUMER_DIR} "ran Hello with TarnKv ${VERSION}\npicked Line\n")
    consume(minimal-host ${MINIMAL_HOST_DIR} "${minimal_host_output}")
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

elseif(STEP STREQUAL "pkgconfig")
    find_program(PKG_CONFIG pkg-config REQUIRED)
    file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "${pc_dirs}")
    set(module tarnkv${NAME_SUFFIX})
    run(${PKG_CONFIG} --modversion ${module})
    expect_output(pkg-config "^${VERSION}\n$")
    run(${PKG_CONFIG} --cflags --libs ${module})
    separate_arguments(flags UNIX_COMMAND "${output}")
    run(${PKG_CONFIG} --variable=libdir ${module})
    string(STRIP "${output}" libdir)
    separate_arguments(consumer_flags UNIX_COMMAND "${CONSUMER_FLAGS}")
    set(host ${WORK_DIR}/minimal-host-pkgconfig)
    run(${CXX_COMPILER} -std=c++17 ${consumer_flags}
        "-DSAMPLE_TEMPLATES=\"${MINIMAL_HOST_DIR}/../templates\""
        ${MINIMAL_HOST_DIR}/main.cpp -o ${host} ${flags} -Wl,-rpath,${libdir})
    run(${host})
    expect_output(minimal-host "${minimal_host_output}")

elseif(STEP STREQUAL "version")
    # While the major version is 0, a request is met only by its own minor version.
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" minor "${VERSION}")
    file(GLOB version_file ${prefix}/lib*/cmake/TarnKv${NAME_SUFFIX}/TarnKvConfigVersion.cmake)
    foreach(request "${minor}:TRUE" "${VERSION}:TRUE" "0:FALSE" "0.0:FALSE" "0.99:FALSE" "1.0:FALSE")
        string(REPLACE ":" ";" request "${request}")
        list(GET request 0 PACKAGE_FIND_VERSION)
        list(GET request 1 expected)
        string(REPLACE "." ";" parts "${PACKAGE_FIND_VERSION}.0.0")
        list(GET parts 0 PACKAGE_FIND_VERSION_MAJOR)
        list(GET parts 1 PACKAGE_FIND_VERSION_MINOR)
        list(GET parts 2 PACKAGE_FIND_VERSION_PATCH)
        set(PACKAGE_VERSION_COMPATIBLE)
        include(${version_file})
        if(NOT "${PACKAGE_VERSION_COMPATIBLE}" STREQUAL "${expected}")
            message(FATAL_ERROR "a request for ${PACKAGE_FIND_VERSION} is compatible: "
                "${PACKAGE_VERSION_COMPATIBLE}, expected ${expected}")
        endif()
    endforeach()
    set(library libtarnkv${NAME_SUFFIX}.so.${minor})
    file(GLOB sonames RELATIVE ${prefix} ${prefix}/lib*/${library} ${prefix}/lib/*/${library})
    if(NOT sonames)
        message(FATAL_ERROR "no ${library} in ${prefix}")
    endif()
endif()
