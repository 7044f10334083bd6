# SPDX-License-Identifier: BSD-3-Clause
# Run at build time by tarnkv_build_maps(), with -DKVTOOL=... -DDIRECTORY=...
# -DMODE=write|check: compares the template map saved in DIRECTORY with the one
# that a fresh scan gives. MODE write saves the fresh one when they differ;
# MODE check fails when they differ or nothing is saved.
cmake_minimum_required(VERSION 3.16)

# fail(TEXT): TEXT as it stands, for the build output and the IDE's parser, then
# the failure of the step.
function(fail text)
    string(STRIP "${text}" text)
    message(NOTICE "${text}")
    message(FATAL_ERROR "tarnkv_build_maps: ${DIRECTORY}: failed")
endfunction()

# kvtool(OUT STATUS ARGUMENTS...): runs kvtool; OUT is what it printed on the
# standard output, OUT_error what it printed on the standard error.
function(kvtool out status)
    execute_process(COMMAND ${KVTOOL} ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
    set(${status} "${result}" PARENT_SCOPE)
    set(${out} "${output}" PARENT_SCOPE)
    set(${out}_error "${error}" PARENT_SCOPE)
endfunction()

# Both print one line "NAME<TAB>FILE" per entry, sorted by name.
kvtool(fresh built map build ${DIRECTORY})
if(NOT built EQUAL 0)
    fail("${fresh_error}")
endif()
kvtool(saved shown map show ${DIRECTORY})
if(shown EQUAL 0 AND saved STREQUAL fresh)
    return()
endif()

if(MODE STREQUAL "write")
    kvtool(written status map build --write ${DIRECTORY})
    if(NOT status EQUAL 0)
        fail("${written_error}")
    endif()
    string(STRIP "${written_error}" written_error)
    message(NOTICE "${written_error}")
    return()
endif()

set(map ${DIRECTORY}/.map)
set(rewrite "\"kvtool map build --write ${DIRECTORY}\" writes it")
if(NOT shown EQUAL 0)
    string(STRIP "${saved_error}" reason)
    fail("${map}: error: the template map is not up to date (${reason}): ${rewrite}")
endif()
string(REPLACE "\n" ";" saved_entries "${saved}")
string(REPLACE "\n" ";" fresh_entries "${fresh}")
set(differences)
foreach(entry IN LISTS saved_entries)
    if(entry AND NOT entry IN_LIST fresh_entries)
        string(APPEND differences "\n  saved, but not what a fresh scan gives: ${entry}")
    endif()
endforeach()
foreach(entry IN LISTS fresh_entries)
    if(entry AND NOT entry IN_LIST saved_entries)
        string(APPEND differences "\n  missing, from a fresh scan: ${entry}")
    endif()
endforeach()
fail("${map}: error: the template map is not up to date: ${rewrite}${differences}")
