# cmake -DKVTOOL=PROGRAM "-DARGUMENTS=ARGUMENT;..." -DOUTPUT=FILE -P WriteKvToolOutput.cmake
# Writes what kvtool prints with those arguments to FILE: the rules' page,
# the manual page, a shell's completions.
cmake_minimum_required(VERSION 3.16)
execute_process(COMMAND "${KVTOOL}" ${ARGUMENTS} OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${KVTOOL} ${ARGUMENTS} failed: ${result}")
endif()
