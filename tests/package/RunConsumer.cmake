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

# configure_consumer(SOURCE_DIR BUILD_DIR [CMAKE ARGS...]): configures the
# CMake project in SOURCE_DIR afresh against the moved prefix.
function(configure_consumer source build)
    file(REMOVE_RECURSE ${build})
    run(${CMAKE_COMMAND} -S ${source} -B ${build} -DCMAKE_PREFIX_PATH=${prefix} ${ARGN}
        "-DCMAKE_CXX_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}")
endfunction()

# consume(NAME SOURCE_DIR EXPECTED_OUTPUT_REGEX): builds the CMake project in
# SOURCE_DIR, runs its executable NAME and checks what it prints.
function(consume name source expected)
    set(build ${WORK_DIR}/${name})
    configure_consumer(${source} ${build})
    run(${CMAKE_COMMAND} --build ${build})
    run(${build}/${name})
    expect_output(${name} "${expected}")
endfunction()

set(minimal_host_output "Line:\n  Pick the start point of the line\n")

# build_fails(BUILD_DIR EXPECTED_OUTPUT_REGEX): the build fails and says why.
function(build_fails build expected)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(status EQUAL 0 OR NOT "${out}${err}" MATCHES "${expected}")
        message(FATAL_ERROR "the build of ${build} was expected to fail with \"${expected}\" (${status}):\n${out}\n${err}")
    endif()
endfunction()

# The minimal host in English: no translation is asked for.
function(run_minimal_host host)
    set(ENV{LC_ALL} C.UTF-8)
    unset(ENV{LANGUAGE})
    run(${host})
    expect_output(minimal-host "${minimal_host_output}")
endfunction()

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
    set(doc share/doc/tarnkv${NAME_SUFFIX})
    set(reference)
    if(DOCS)
        set(reference ${doc}/html/index.html ${doc}/tarnkv${NAME_SUFFIX}.qch ${doc}/tarnkv${NAME_SUFFIX}.tags)
    endif()
    # kvtool's manual page and completions are named after it, as man and the shells look for them.
    set(kvtool kvtool${NAME_SUFFIX})
    set(kvtool_files share/man/man1/${kvtool}.1 share/bash-completion/completions/${kvtool}
        share/zsh/site-functions/_${kvtool} share/fish/vendor_completions.d/${kvtool}.fish ${doc}/kvtool-rules.md)
    foreach(installed ${headers}/tarnkv_version.h ${doc}/LICENSE ${reference}
                      ${schemas}/tcmd.xsd ${schemas}/map.xsd ${schemas}/tqrb.xsd ${schemas}/catalog.xml
                      ${kvtool_files})
        if(NOT EXISTS ${prefix}/${installed})
            message(FATAL_ERROR "not installed: ${installed}")
        endif()
    endforeach()
    # A SARIF log points to the rules' page where the moved package has it.
    run(${prefix}/bin/${kvtool} validate --format=sarif ${MINIMAL_HOST_DIR}/../templates)
    expect_output(${kvtool} "\"informationUri\": \"file://${prefix}/${doc}/kvtool-rules\\.md\"")

elseif(STEP STREQUAL "cmake")
    consume(consumer ${CONSUMER_DIR} "ran Hello with TarnKv ${VERSION}\npicked Line\n")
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

elseif(STEP STREQUAL "steps")
    # The minimal host, with its three build steps, on a copy of it and of the
    # templates, which the steps write and this test breaks.
    set(source ${WORK_DIR}/steps-source)
    set(templates ${source}/templates)
    file(REMOVE_RECURSE ${source})
    file(COPY ${MINIMAL_HOST_DIR} ${MINIMAL_HOST_DIR}/../templates DESTINATION ${source})
    set(build ${WORK_DIR}/minimal-host)
    configure_consumer(${source}/minimal-host ${build})
    run(${CMAKE_COMMAND} --build ${build})
    run_minimal_host(${build}/minimal-host)
    # The translation that the build compiled and embedded.
    set(ENV{LANGUAGE} de)
    run(${build}/minimal-host)
    expect_output(minimal-host "Line:\n  Startpunkt der Linie")
    unset(ENV{LANGUAGE})

    # A template that only the map finds: the committed map is out of date, which
    # a build that checks it refuses, and the host's next build writes it.
    file(WRITE ${templates}/shapes.tcmd
        "<templates>\n    <template name=\"Box\">\n        <parameters/>\n    </template>\n</templates>\n")
    set(check ${WORK_DIR}/map-check)
    configure_consumer(${MAP_CHECK_DIR} ${check} -DTEMPLATES=${templates})
    set(stale "templates/\\.map: error: the template map is not up to date[^\n]*\n")
    string(APPEND stale "  missing, from a fresh scan: Box\t[^\n]*/shapes\\.tcmd\n")
    build_fails(${check} "${stale}")
    run(${CMAKE_COMMAND} --build ${build})
    file(READ ${templates}/.map map)
    if(NOT map MATCHES "key=\"Box\" value=\"shapes\\.tcmd\"")
        message(FATAL_ERROR "the build did not write the map entry of Box:\n${map}")
    endif()
    run(${CMAKE_COMMAND} --build ${check})

    # A broken template fails the host's build, with its place for the IDE.
    file(WRITE ${templates}/shapes.tcmd
        "<templates>\n    <template name=\"Box\">\n        <property name=\"levl\">1</property>\n"
        "        <parameters/>\n    </template>\n</templates>\n")
    build_fails(${build} "(^|\n)/[^\n]*/templates/shapes\\.tcmd:3:25: error: unknown template property 'levl'")

    # The same templates under a configuration that switches the rule off pass
    # the check; turned into a warning, they fail it again, since warnings count
    # as errors there: a change of the configuration runs the check again.
    set(config ${WORK_DIR}/checks.kvtool)
    file(WRITE ${config} "[rules]\ntcmd-unknown-property = off\n")
    set(checked ${WORK_DIR}/config-check)
    configure_consumer(${CONFIG_CHECK_DIR} ${checked} -DTEMPLATES=${templates} -DCONFIG=${config})
    run(${CMAKE_COMMAND} --build ${checked})
    file(WRITE ${config} "[rules]\ntcmd-unknown-property = warning\n")
    build_fails(${checked} "shapes\\.tcmd:3:25: warning: unknown template property 'levl'")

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
    run_minimal_host(${host})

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
