# cmake -DSOURCE_DIR=DIR -DREADME_MAX_LINES=N -P CheckDocs.cmake
cmake_minimum_required(VERSION 3.16)
# Fails, naming each fault, when a relative Markdown link of the project's
# documents points at a missing file or at a heading its target does not
# have, or when the README is longer than N lines.

# The anchor GitHub and Doxygen give a heading: lower case, punctuation
# dropped, spaces turned into hyphens.
function(heading_anchor heading out)
    string(TOLOWER "${heading}" anchor)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
    string(REPLACE " " "-" anchor "${anchor}")
    set(${out} "${anchor}" PARENT_SCOPE)
endfunction()

# The anchors of every heading of FILE, outside fenced code.
function(file_anchors file out)
    file(STRINGS "${file}" lines)
    set(anchors)
    set(in_code FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^```")
            if(in_code)
                set(in_code FALSE)
            else()
                set(in_code TRUE)
            endif()
        elseif(NOT in_code AND line MATCHES "^#+ +(.*)$")
            heading_anchor("${CMAKE_MATCH_1}" anchor)
            list(APPEND anchors "${anchor}")
        endif()
    endforeach()
    set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

file(GLOB documents "${SOURCE_DIR}/*.md" "${SOURCE_DIR}/docs/*.md"
    "${SOURCE_DIR}/examples/*/README.md" "${SOURCE_DIR}/bench/*.md")
set(faults)
foreach(document IN LISTS documents)
    file(READ "${document}" text)
    # Code spans and fenced blocks hold no links.
    string(REGEX REPLACE "```[^`]*```" "" text "${text}")
    string(REGEX REPLACE "`[^`\n]*`" "" text "${text}")
    get_filename_component(directory "${document}" DIRECTORY)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${document}")
    # CMake's lists do not split inside square brackets: mark the links and
    # drop the brackets before matching.
    string(REPLACE "](" "@@link@@(" text "${text}")
    string(REPLACE "[" "" text "${text}")
    string(REPLACE "]" "" text "${text}")
    string(REPLACE ";" "" text "${text}")
    string(REGEX MATCHALL "@@link@@\\([^)#\n ]*(#[^)\n ]*)?\\)" links "${text}")
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^@@link@@\\((.*)\\)$" "\\1" target "${link}")
        if(target MATCHES "^[a-z]+:")
            continue() # http:, https:, mailto: and the like
        endif()
        string(REGEX MATCH "#.*$" anchor "${target}")
        string(REGEX REPLACE "#.*$" "" path "${target}")
        if(path STREQUAL "")
            set(file "${document}")
        else()
            set(file "${directory}/${path}")
        endif()
        if(NOT EXISTS "${file}")
            list(APPEND faults "${shown}: the link to ${target} leads to no file")
        elseif(anchor AND NOT IS_DIRECTORY "${file}" AND file MATCHES "\\.md$")
            string(SUBSTRING "${anchor}" 1 -1 anchor)
            file_anchors("${file}" anchors)
            if(NOT anchor IN_LIST anchors)
                list(APPEND faults "${shown}: the link to ${target} names no heading of its file")
            endif()
        endif()
    endforeach()
endforeach()

file(STRINGS "${SOURCE_DIR}/README.md" readme_lines)
list(LENGTH readme_lines readme_length)
if(readme_length GREATER README_MAX_LINES)
    list(APPEND faults "README.md has ${readme_length} lines: keep it under ${README_MAX_LINES} and move the rest to docs/")
endif()

if(faults)
    list(JOIN faults "\n" message)
    message(FATAL_ERROR "${message}")
endif()
list(LENGTH documents count)
message(STATUS "${count} documents, every relative link leads somewhere")
