# Helpers of the package tests' cmake -P scripts (include()d by them).

# The flavour's names (cmake/QtFlavour.cmake), from QT_MAJOR_VERSION (5 or
# 6): the package, the libraries' and the program's suffix, and where the
# headers are installed.
if(NOT QT_MAJOR_VERSION)
    set(QT_MAJOR_VERSION 5)
endif()
if(QT_MAJOR_VERSION EQUAL 6)
    set(flavour 6)
    set(flavour_includedir include/tradepanels6)
else()
    set(flavour "")
    set(flavour_includedir include)
endif()
set(flavour_package TradePanels${flavour})

# Stops unless each named input (-D) is set and not empty.
function(require_inputs)
    foreach(var IN LISTS ARGN)
        if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
            message(FATAL_ERROR "${var} is not set")
        endif()
    endforeach()
endfunction()

# Runs a command; stops with its output on a non-zero exit. Its standard
# output is left in run_output.
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
    endif()
    set(run_output "${out}" PARENT_SCOPE)
endfunction()

# The configure arguments of a consumer build (the example host, the header
# check): this build's generator, compiler, flags and type, held to its
# warning level where WARNING_FLAGS and WERROR are given, and finding
# packages in no registry. The caller adds where the packages are.
function(consumer_configure_args out)
    set(args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} ${WARNING_FLAGS}"
             "-DCMAKE_EXE_LINKER_FLAGS=${EXE_LINKER_FLAGS}" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
             -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF -DTRADEPANELS_QT_MAJOR_VERSION=${QT_MAJOR_VERSION})
    if(MAKE_PROGRAM)
        list(APPEND args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
    endif()
    if(BUILD_TYPE)
        list(APPEND args -DCMAKE_BUILD_TYPE=${BUILD_TYPE})
    endif()
    if(WERROR)
        list(APPEND args -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    endif()
    if(TOOLCHAIN_FILE)
        list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DTRADEPANELS_WINDOWS_PREFIX=${WINDOWS_PREFIX})
    endif()
    set(${out} ${args} PARENT_SCOPE)
endfunction()

# Stops when root holds anything of the stand-in: its library, the host
# declarations it installs, its targets or the program. what names the
# install in the message.
function(expect_no_standin root what)
    file(GLOB_RECURSE installed RELATIVE ${root} ${root}/*)
    foreach(file IN LISTS installed)
        if(file MATCHES "tradehost|StandIn|^include/(tradepanels6/)?host/|^bin/tradepanels")
            message(FATAL_ERROR "${what} installs ${file}, which belongs to the stand-in")
        endif()
    endforeach()
endfunction()
