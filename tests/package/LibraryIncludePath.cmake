# cmake -P script: the library's include path reaches the host contract and
# the library's own headers, and not the stand-in's controls. Inputs (-D):
# CXX_COMPILER, MSVC (ON: cl's spelling of the flags), INCLUDE_DIRS
# ("|"-separated: the library's include directories), IMPLICIT_DIRS
# ("|"-separated: the compiler's own, left out as the build leaves them
# out), WORK_DIR.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
string(REPLACE "|" ";" implicit_dirs "${IMPLICIT_DIRS}")
list(REMOVE_DUPLICATES include_dirs)
list(REMOVE_ITEM include_dirs ${implicit_dirs})
if(MSVC)
    set(flags /nologo /std:c++17 /Zs)
    set(include_flag /I)
else()
    set(flags -std=c++17 -fsyntax-only)
    set(include_flag -I)
endif()
foreach(dir IN LISTS include_dirs)
    list(APPEND flags ${include_flag}${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

# compile(NAME TEXT): compiles TEXT as the library's sources are compiled;
# sets compile_rc and compile_output.
function(compile name text)
    file(WRITE ${WORK_DIR}/${name}.cpp "${text}\n")
    execute_process(COMMAND ${CXX_COMPILER} ${flags} ${WORK_DIR}/${name}.cpp
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(compile_rc ${rc} PARENT_SCOPE)
    set(compile_output "${out}${err}" PARENT_SCOPE)
endfunction()

compile(contract "#include \"host/CEnv.h\"\n#include \"tradepanels/tradepanels_export.h\"")
if(NOT compile_rc EQUAL 0)
    message(FATAL_ERROR "The library's include path does not reach the host contract:\n${compile_output}")
endif()

compile(standin "#include \"host/standin/ProfileLoader.h\"")
if(compile_rc EQUAL 0)
    message(FATAL_ERROR "A library source can include the stand-in's host/standin/ProfileLoader.h")
endif()
# GCC: "host/standin/ProfileLoader.h: No such file or directory"; Clang:
# "'host/standin/ProfileLoader.h' file not found"; MSVC: "Cannot open include
# file: 'host/standin/ProfileLoader.h': No such file or directory".
if(NOT compile_output MATCHES "host/standin/ProfileLoader\\.h'?(: No such file| file not found)")
    message(FATAL_ERROR "Compiling an include of host/standin/ProfileLoader.h failed for another reason:\n${compile_output}")
endif()
