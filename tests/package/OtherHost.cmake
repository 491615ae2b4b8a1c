# cmake -P script run by the package test of a host's own library. Inputs
# (-D): SOURCE_DIR (the library's source tree), WORK_DIR, GENERATOR,
# MAKE_PROGRAM, CXX_COMPILER, CXX_FLAGS, WARNING_FLAGS, EXE_LINKER_FLAGS,
# BUILD_TYPE, WERROR, QT_MAJOR_VERSION; for a cross build TOOLCHAIN_FILE, WINDOWS_PREFIX, OBJDUMP and
# EMULATOR ("|"-separated). TRADEPANELS_JOBS in the environment caps the
# parallel build jobs.
#
# 1. builds and installs other-host/ (package OtherHost, libotherhost) into
#    WORK_DIR/host;
# 2. builds the library against it and installs it into WORK_DIR/prefix,
#    which must hold no stand-in;
# 3. builds the example host against both prefixes and runs it with
#    --selftest, checking that it loads libotherhost and no libtradehost.
# Any failure stops the script with an error.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PackageScriptSupport.cmake)
require_inputs(SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)

set(host_prefix ${WORK_DIR}/host)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(build_args)
if(DEFINED ENV{TRADEPANELS_JOBS})
    set(build_args --parallel $ENV{TRADEPANELS_JOBS})
endif()

# Both libraries are built without debug information, the cheapest build;
# the example, like a host's program, with this build's type and flags.
set(common_args -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
                -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF -DTRADEPANELS_QT_MAJOR_VERSION=${QT_MAJOR_VERSION})
if(MAKE_PROGRAM)
    list(APPEND common_args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
if(TOOLCHAIN_FILE)
    list(APPEND common_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE} -DTRADEPANELS_WINDOWS_PREFIX=${WINDOWS_PREFIX})
endif()
# Each package is named directly: the toolchain file of a cross build finds
# packages under its roots only.
set(find_host -DOtherHost_DIR=${host_prefix}/lib/cmake/OtherHost)
set(find_both ${find_host} -D${flavour_package}_DIR=${prefix}/lib/cmake/${flavour_package})

run("Configuring the other host" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/package/other-host -B ${WORK_DIR}/host-build
    ${common_args} -DTRADEPANELS_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_INSTALL_PREFIX=${host_prefix})
run("Building the other host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host-build ${build_args})
run("Installing the other host" ${CMAKE_COMMAND} --install ${WORK_DIR}/host-build)

set(library_args ${common_args} ${find_host} -DTRADEPANELS_HOST_PACKAGE=OtherHost
                 -DTRADEPANELS_HOST_TARGET=OtherHost::otherhost -DTRADEPANELS_BUILD_TESTS=OFF
                 -DTRADEPANELS_BUILD_APPS=OFF -DTRADEPANELS_WERROR=${WERROR})
run("Configuring the library against the other host" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
    ${library_args})
run("Building the library against the other host" ${CMAKE_COMMAND} --build ${WORK_DIR}/build ${build_args})
run("Installing the library" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${prefix})

# Nothing of the stand-in is installed: no libtradehost, no host
# declarations (the host's own are in its prefix), no stand-in targets, no
# program.
expect_no_standin(${prefix} "Installed against the other host, the library")
file(READ ${prefix}/lib/cmake/${flavour_package}/TradePanelsTargets.cmake targets)
if(targets MATCHES "tradehost" OR NOT targets MATCHES "OtherHost::otherhost")
    message(FATAL_ERROR "The installed targets do not link OtherHost::otherhost alone:\n${targets}")
endif()

consumer_configure_args(example_args)
list(APPEND example_args ${find_both})
run("Configuring the example" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/minimal-host -B ${WORK_DIR}/example
    ${example_args})
run("Building the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example ${build_args})

set(example ${WORK_DIR}/example/minimal-host)
set(runner)
if(TOOLCHAIN_FILE)
    # libtradepanels.dll must import from libotherhost.dll, by name.
    string(APPEND example .exe)
    run("Reading the imports of libtradepanels.dll" ${OBJDUMP} -p ${prefix}/bin/libtradepanels${flavour}.dll)
    if(run_output MATCHES "libtradehost" OR NOT run_output MATCHES "DLL Name: libotherhost\\.dll")
        message(FATAL_ERROR "libtradepanels.dll does not import from libotherhost.dll alone:\n${run_output}")
    endif()
    # Only the two prefixes and the dependencies' folders: no stand-in DLL.
    string(REPLACE "|" ";" runner "${EMULATOR}")
    list(INSERT runner 1 --dll-dir ${prefix}/bin --dll-dir ${host_prefix}/bin)
else()
    # The installed libraries find each other by their run paths alone.
    find_program(LDD ldd REQUIRED)
    foreach(binary ${example} ${prefix}/lib/libtradepanels${flavour}.so)
        run("ldd ${binary}" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${LDD} ${binary})
        if(run_output MATCHES "not found|tradehost" OR NOT run_output MATCHES "libotherhost[^\n]*=> ${host_prefix}/lib/")
            message(FATAL_ERROR "${binary} does not load the installed libotherhost alone:\n${run_output}")
        endif()
    endforeach()
endif()
run("Running the example on the other host" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
    ${runner} ${example} --selftest)
message(STATUS "minimal-host --selftest on the other host:\n${run_output}")
