# cmake -P script: runs `tradepanels query` on answers.in and compares its
# standard output and standard error, byte for byte, and its exit status with
# the answers checked in beside it. The same files are checked on every
# system, so a build that answers differently anywhere fails.
# Inputs (-D): PROGRAM, DIR, WORK_DIR, EMULATOR ("|"-separated, may be empty).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" runner "${EMULATOR}")
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${runner} ${PROGRAM} query
                INPUT_FILE ${DIR}/answers.in
                OUTPUT_FILE ${WORK_DIR}/answers.out
                ERROR_FILE ${WORK_DIR}/answers.err
                RESULT_VARIABLE status)
# Malformed lines are in the input on purpose: status 2.
if(NOT status EQUAL 2)
    message(FATAL_ERROR "tradepanels query exited with ${status}, not 2")
endif()
foreach(pair "answers.out;answers.expected" "answers.err;answers.stderr.expected")
    list(GET pair 0 actual)
    list(GET pair 1 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${actual} ${DIR}/${expected}
                    RESULT_VARIABLE differ)
    if(differ)
        file(READ ${WORK_DIR}/${actual} got HEX)
        file(READ ${DIR}/${expected} want HEX)
        string(LENGTH "${got}" got_length)
        string(LENGTH "${want}" want_length)
        math(EXPR got_length "${got_length} / 2")
        math(EXPR want_length "${want_length} / 2")
        message(FATAL_ERROR "${WORK_DIR}/${actual} (${got_length} bytes) differs from ${DIR}/${expected} "
                            "(${want_length} bytes)")
    endif()
endforeach()
