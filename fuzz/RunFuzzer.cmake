# Runs one fuzzer for SECONDS with the names of its format in DICTIONARY: its new inputs go to WORK_DIR/corpus, a crash to
# WORK_DIR/artifacts. Sample files below the SAMPLES folders (comma separated)
# whose extension is one of EXTENSIONS join the committed SEEDS.
foreach(variable FUZZER SEEDS DICTIONARY SAMPLES EXTENSIONS WORK_DIR SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "RunFuzzer.cmake needs -D${variable}=...")
    endif()
endforeach()

set(corpus ${WORK_DIR}/corpus)
set(artifacts ${WORK_DIR}/artifacts)
file(MAKE_DIRECTORY ${corpus} ${artifacts})

string(REPLACE "," ";" samples "${SAMPLES}")
string(REPLACE "," ";" extensions "${EXTENSIONS}")
foreach(root ${samples})
    foreach(extension ${extensions})
        # Also names without a base name, as ".map".
        file(GLOB_RECURSE found ${root}/*.${extension})
        foreach(sample ${found})
            file(MD5 ${sample} digest)
            configure_file(${sample} ${corpus}/sample-${digest} COPYONLY)
        endforeach()
    endforeach()
endforeach()

execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=20 -print_final_stats=1 -dict=${DICTIONARY}
            -artifact_prefix=${artifacts}/ ${corpus} ${SEEDS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(GLOB crashes ${artifacts}/*)
    message(FATAL_ERROR "${FUZZER} failed (${result}); inputs kept: ${crashes}")
endif()
