# cmake -P script run by the package test. Inputs (-D): BUILD_DIR, WORK_DIR,
# EXAMPLE_DIR, HEADERS_DIR, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, CXX_FLAGS,
# WARNING_FLAGS, EXE_LINKER_FLAGS, BUILD_TYPE, WERROR; for a cross build TOOLCHAIN_FILE,
# WINDOWS_PREFIX and EMULATOR ("|"-separated).
#
# 1. installs BUILD_DIR into WORK_DIR/prefix and checks the layout, and its
#    runtime and development components alone, which hold no stand-in and
#    which find_package(TradePanels) refuses with the reason;
# 2. compiles every installed header on its own against the package;
# 3. configures, builds and runs the example host with --selftest.
# Any failure stops the script with an error.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PackageScriptSupport.cmake)
require_inputs(BUILD_DIR WORK_DIR EXAMPLE_DIR HEADERS_DIR GENERATOR CXX_COMPILER)

# A fresh prefix each time, so a header left over from an earlier run cannot
# hide one that is no longer installed.
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

run("Installing ${BUILD_DIR}" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The layout a consumer relies on. GNUInstallDirs gives lib/ on Debian
# unless the prefix is /usr, so lib/ is right for a scratch prefix.
# The library's headers stand under include/tradepanels/ alone, so a host's
# include path gains no top-level panel/, filters/, ... folders; the
# stand-in host's declarations stand where a real host's would, in
# include/host/.
set(include_root ${prefix}/include)
file(GLOB top_level RELATIVE ${include_root} ${include_root}/*)
list(SORT top_level)
if(NOT top_level STREQUAL "host;tradepanels")
    message(FATAL_ERROR "Unexpected top-level entries in include/: ${top_level}")
endif()
foreach(file
        include/tradepanels/tradepanels_export.h
        include/tradepanels/tradepanels_version.h
        include/tradepanels/panel/ITradeDockableWidget.h
        include/tradepanels/selectors/CAccountGroupSelector.h
        include/host/tradehost_export.h
        include/host/IDockableWidget.h
        include/host/standin/ProfileLoader.h
        lib/cmake/TradePanels/TradePanelsConfig.cmake
        lib/cmake/TradePanels/TradePanelsConfigVersion.cmake
        lib/cmake/TradePanels/TradePanelsTargets.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()
# Windows: the DLLs beside the programs, their import libraries in lib/.
if(TOOLCHAIN_FILE)
    set(libraries bin/libtradepanels.dll bin/libtradehost.dll lib/libtradepanels.dll.a lib/libtradehost.dll.a)
else()
    set(libraries lib/libtradepanels.so lib/libtradehost.so)
endif()
foreach(file ${libraries})
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()

file(GLOB_RECURSE private_headers RELATIVE ${include_root} ${include_root}/*_p.h)
if(private_headers)
    message(FATAL_ERROR "Private headers installed: ${private_headers}")
endif()

# The installed libtradepanels must find libtradehost next to it by itself.
if(NOT TOOLCHAIN_FILE)
    find_program(LDD ldd)
endif()
if(LDD)
    run("ldd libtradepanels.so" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${LDD} ${prefix}/lib/libtradepanels.so)
    if(run_output MATCHES "not found")
        message(FATAL_ERROR "Installed libtradepanels.so has unresolved libraries:\n${run_output}")
    endif()
    if(NOT run_output MATCHES "libtradehost[^\n]*=> ${prefix}/lib/")
        message(FATAL_ERROR "Installed libtradepanels.so does not use the installed libtradehost:\n${run_output}")
    endif()
endif()

# The consumer builds use the same compiler and flags as this build, so the
# example is held to the same warning level (WARNING_FLAGS: the compiler
# family's spelling of it).
consumer_configure_args(configure_args)
# Find the package only in the scratch prefix, not in a system-wide install.
list(APPEND configure_args -DCMAKE_PREFIX_PATH=${prefix})
# Cross-built: the toolchain file finds packages only under its roots, so the
# scratch prefix's package is named directly.
if(TOOLCHAIN_FILE)
    list(APPEND configure_args -DTradePanels_DIR=${prefix}/lib/cmake/TradePanels)
endif()

# runtime and development alone (a terminal's install, were the library
# built against its host library) hold nothing of the stand-in, and the
# package then says what is missing instead of failing on a target.
set(no_standin ${WORK_DIR}/no-standin)
foreach(component runtime development)
    run("Installing the ${component} component" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${no_standin}
        --component ${component})
endforeach()
expect_no_standin(${no_standin} "The runtime or development component")
set(no_standin_args ${configure_args})
list(TRANSFORM no_standin_args REPLACE "^(-DCMAKE_PREFIX_PATH=|-DTradePanels_DIR=)${prefix}" "\\1${no_standin}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HEADERS_DIR} -B ${WORK_DIR}/no-standin-headers ${no_standin_args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# (CMake wraps the message's lines.)
if(rc EQUAL 0 OR NOT err MATCHES "component[ \n]+\"standin\"[ \n]+is[ \n]+not[ \n]+installed")
    message(FATAL_ERROR "find_package(TradePanels) without the standin component did not say so (${rc}):\n${out}\n${err}")
endif()

run("Configuring the header check" ${CMAKE_COMMAND} -S ${HEADERS_DIR} -B ${WORK_DIR}/headers ${configure_args})
run("Compiling the installed headers" ${CMAKE_COMMAND} --build ${WORK_DIR}/headers)

run("Configuring the example" ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/example ${configure_args})
run("Building the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)

set(example ${WORK_DIR}/example/minimal-host)
set(runner)
if(TOOLCHAIN_FILE)
    # The installed DLLs, not the build's, next to the dependencies'.
    string(APPEND example .exe)
    string(REPLACE "|" ";" runner "${EMULATOR}")
    list(INSERT runner 1 --dll-dir ${prefix}/bin)
endif()
if(NOT EXISTS ${example})
    message(FATAL_ERROR "The example build produced no ${example}")
endif()
run("Running the example" ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${runner} ${example} --selftest)
message(STATUS "minimal-host --selftest:\n${run_output}")
