# cmake -DKVTOOL=PROGRAM -DPAGE=FILE -P WriteRulesPage.cmake
# Writes the rules' page that kvtool makes of its rules' descriptors to FILE.
cmake_minimum_required(VERSION 3.16)
execute_process(COMMAND "${KVTOOL}" rules --format=markdown OUTPUT_FILE "${PAGE}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "kvtool rules --format=markdown failed: ${result}")
endif()
