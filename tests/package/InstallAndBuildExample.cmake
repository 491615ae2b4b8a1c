# cmake -P script run by the package test. Inputs (-D): BUILD_DIR, WORK_DIR,
# EXAMPLE_DIR, HEADERS_DIR, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, CXX_FLAGS,
# WARNING_FLAGS, EXE_LINKER_FLAGS, BUILD_TYPE, WERROR; for a cross build TOOLCHAIN_FILE,
# WINDOWS_PREFIX and EMULATOR ("|"-separated).
#
# 1. installs BUILD_DIR into WORK_DIR/prefix and checks the layout, and its
#    runtime and development components alone, which hold no stand-in and
#    which find_package(TradePanels) refuses with the reason;
# 2. compiles every installed header on its own against the package;
# 3. configures, builds and runs the example host with --selftest;
# 4. where the other Qt is installed too, checks that a project using it is
#    refused the package, whichever it looks for first.
# QT_MAJOR_VERSION (5 or 6) names the flavour: TradePanels or TradePanels6.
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
# include/host/. The Qt 6 flavour has all that one folder further down,
# include/tradepanels6/, so that the two can be installed side by side.
set(include_root ${prefix}/${flavour_includedir})
file(GLOB top_level RELATIVE ${include_root} ${include_root}/*)
list(SORT top_level)
if(NOT top_level STREQUAL "host;tradepanels")
    message(FATAL_ERROR "Unexpected top-level entries in include/: ${top_level}")
endif()
foreach(file
        ${flavour_includedir}/tradepanels/tradepanels_export.h
        ${flavour_includedir}/tradepanels/tradepanels_version.h
        ${flavour_includedir}/tradepanels/panel/ITradeDockableWidget.h
        ${flavour_includedir}/tradepanels/selectors/CAccountGroupSelector.h
        ${flavour_includedir}/host/tradehost_export.h
        ${flavour_includedir}/host/IDockableWidget.h
        ${flavour_includedir}/host/standin/ProfileLoader.h
        lib/cmake/${flavour_package}/${flavour_package}Config.cmake
        lib/cmake/${flavour_package}/${flavour_package}ConfigVersion.cmake
        lib/cmake/${flavour_package}/TradePanelsTargets.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "Not installed: ${file}")
    endif()
endforeach()
# Windows: the DLLs beside the programs, their import libraries in lib/.
if(TOOLCHAIN_FILE)
    set(libraries bin/libtradepanels${flavour}.dll bin/libtradehost${flavour}.dll lib/libtradepanels${flavour}.dll.a
                  lib/libtradehost${flavour}.dll.a)
else()
    set(libraries lib/libtradepanels${flavour}.so lib/libtradehost${flavour}.so)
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
    set(library libtradepanels${flavour}.so)
    run("ldd ${library}" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${LDD} ${prefix}/lib/${library})
    if(run_output MATCHES "not found")
        message(FATAL_ERROR "Installed ${library} has unresolved libraries:\n${run_output}")
    endif()
    if(NOT run_output MATCHES "libtradehost${flavour}\\.so[^\n]*=> ${prefix}/lib/")
        message(FATAL_ERROR "Installed ${library} does not use the installed libtradehost${flavour}:\n${run_output}")
    endif()
    # Qt of the flavour and no other.
    if(flavour)
        set(other_qt "libQt5")
    else()
        set(other_qt "libQt6")
    endif()
    if(NOT run_output MATCHES "libQt${QT_MAJOR_VERSION}Widgets" OR run_output MATCHES "${other_qt}")
        message(FATAL_ERROR "Installed ${library} does not load Qt ${QT_MAJOR_VERSION} alone:\n${run_output}")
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
    list(APPEND configure_args -D${flavour_package}_DIR=${prefix}/lib/cmake/${flavour_package})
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
list(TRANSFORM no_standin_args REPLACE "^(-DCMAKE_PREFIX_PATH=|-D${flavour_package}_DIR=)${prefix}" "\\1${no_standin}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HEADERS_DIR} -B ${WORK_DIR}/no-standin-headers ${no_standin_args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
# (CMake wraps the message's lines.)
if(rc EQUAL 0 OR NOT err MATCHES "component[ \n]+\"standin\"[ \n]+is[ \n]+not[ \n]+installed")
    message(FATAL_ERROR "find_package(${flavour_package}) without the standin component did not say so (${rc}):\n${out}\n${err}")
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

# A project of the other Qt is refused this flavour while it configures, with
# the reason, whether it looks for its Qt or for the package first. (The
# Windows build has one Qt.)
if(NOT TOOLCHAIN_FILE)
    if(flavour)
        set(other_qt 5)
    else()
        set(other_qt 6)
    endif()
    foreach(order qt package)
        execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/mixed-qt -B ${WORK_DIR}/mixed-qt-${order}
                                ${configure_args} -DPACKAGE=${flavour_package} -DOTHER_QT=${other_qt} -DORDER=${order}
                        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(REGEX REPLACE "[ \n]+" " " said "${err}")
        if(said MATCHES "provided by \"Qt${other_qt}\"")
            message(STATUS "No Qt ${other_qt} on this machine: a project of it is not tried")
            break()
        endif()
        if(rc EQUAL 0 OR NOT said MATCHES "built against Qt ${QT_MAJOR_VERSION}, but this project (also )?uses Qt ${other_qt}")
            message(FATAL_ERROR "A Qt ${other_qt} project (${order} first) was not refused ${flavour_package} (${rc}):\n${out}\n${err}")
        endif()
    endforeach()
endif()
