# cmake -P script: `tradepanels query --profile PATH` with a profile in a
# folder and file named in Chinese, started under the "C" locale. The path must
# reach the program intact (a Windows build is started through wine, which
# converts the arguments by the Unix locale's character set), so the profile
# is read and changes the answer.
# Inputs (-D): PROGRAM, WORK_DIR, EMULATOR ("|"-separated, may be empty).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" runner "${EMULATOR}")
set(folder "${WORK_DIR}/用户 配置")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${folder})
# No trade-type rights: "dal" is no longer authorized under 0x1.
file(WRITE "${folder}/档案一.json" "{\"tradeTypeRights\": []}\n")
file(WRITE ${WORK_DIR}/query.in "dal\t1\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C
                        ${runner} ${PROGRAM} query --profile "${folder}/档案一.json"
                INPUT_FILE ${WORK_DIR}/query.in
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "当日成交\t1\t0\t0\n")
    message(FATAL_ERROR "tradepanels query --profile with a Chinese path: exit ${status}\n"
                        "stdout: ${out}\nstderr: ${err}")
endif()
