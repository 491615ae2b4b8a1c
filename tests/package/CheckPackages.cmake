# cmake -P script run by the package tests: makes the packages of BUILD_DIR
# with CPack and uses each one as its user would, from an empty folder.
# Inputs (-D): BUILD_DIR, WORK_DIR, SOURCE_DIR, VERSION, SOVERSION, KIND,
# QT_MAJOR_VERSION (5 or 6: the flavour's names), and
#   KIND=deb: EXAMPLE_DIR, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, CXX_FLAGS,
#             EXE_LINKER_FLAGS, BUILD_TYPE;
#   KIND=zip: RUNNER ("|"-separated, the wine-run command without a DLL path).
#
# deb  the three .deb files (one per component) and the .tar.gz:
#      - apt accepts the .deb files' Depends on this machine, and they name
#        Debian's Qt and the other components;
#      - no file is in two of them (dpkg would refuse the second), and the
#        Qt 6 flavour's files are all named for it (so that both flavours
#        install side by side);
#      - unpacked together into an empty folder, the example host builds with
#        find_package against them and runs its self-test;
#      - the runtime and stand-in packages alone, and the .tar.gz, run
#        `tradepanels query` with the checked-in answers;
# zip  the Windows .zip, unpacked into an empty folder:
#      - every DLL any of its programs, DLLs and plugins imports is in it or
#        is one of wine's (Windows') own;
#      - `tradepanels.exe query` gives the checked-in answers and
#        `demo --screenshot` writes a PNG, under wine with no DLL folder
#        added.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PackageScriptSupport.cmake)
require_inputs(BUILD_DIR WORK_DIR SOURCE_DIR VERSION SOVERSION KIND)

# The checked-in answers of `tradepanels query`, byte for byte.
function(check_query what program)
    string(MAKE_C_IDENTIFIER "${what}" name)
    run("${what}: tradepanels query" ${CMAKE_COMMAND} -DPROGRAM=${program} -DDIR=${SOURCE_DIR}/tests/apps/query
        -DWORK_DIR=${WORK_DIR}/query-${name} "-DEMULATOR=${ARGN}" -P ${SOURCE_DIR}/tests/apps/query/CheckAnswers.cmake)
endfunction()

# An empty folder to unpack into.
function(fresh_folder dir)
    file(REMOVE_RECURSE ${dir})
    file(MAKE_DIRECTORY ${dir})
endfunction()

# A version cannot ship without its entry in the changelog.
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md entry REGEX "^## \\[${VERSION}\\]")
if(NOT entry)
    message(FATAL_ERROR "CHANGELOG.md has no section \"## [${VERSION}]\" for the project's version")
endif()

fresh_folder(${WORK_DIR})
set(dist ${WORK_DIR}/dist)
run("cpack" ${CMAKE_COMMAND} -E env --unset=DESTDIR cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${dist})

if(KIND STREQUAL "deb")
    require_inputs(EXAMPLE_DIR GENERATOR CXX_COMPILER)
    run("dpkg --print-architecture" dpkg --print-architecture)
    string(STRIP "${run_output}" arch)
    set(release 1)
    if(flavour)
        set(runtime libtradepanels${flavour}-${SOVERSION})
    else()
        set(runtime libtradepanels${SOVERSION})
    endif()
    set(development libtradepanels${flavour}-dev)
    set(standin tradepanels${flavour}-standin)
    set(packages ${runtime} ${development} ${standin})

    file(GLOB debs RELATIVE ${dist} ${dist}/*.deb)
    set(expected)
    foreach(package IN LISTS packages)
        list(APPEND expected ${package}_${VERSION}-${release}_${arch}.deb)
    endforeach()
    list(SORT debs)
    list(SORT expected)
    if(NOT debs STREQUAL expected)
        message(FATAL_ERROR "cpack made ${debs}, not ${expected}")
    endif()
    set(archive ${dist}/tradepanels${flavour}-${VERSION}-Linux.tar.gz)
    if(NOT EXISTS ${archive})
        message(FATAL_ERROR "cpack made no ${archive}")
    endif()

    # Depends: what dpkg-shlibdeps and the component dependencies must have
    # put there, a few names each.
    set(version "${VERSION}-${release}")
    if(flavour)
        set(qt_runtime "libqt6core6" "libqt6widgets6")
        set(qt_dev "qt6-base-dev")
    else()
        set(qt_runtime "libqt5core5a" "libqt5widgets5")
        set(qt_dev "qtbase5-dev")
    endif()
    set(depends_${runtime} "${standin} \\(= ${version}\\)" ${qt_runtime} "liblog4cxx")
    set(depends_${development} "${runtime} \\(= ${version}\\)" ${qt_dev} "libboost-thread-dev" "liblog4cxx-dev")
    set(depends_${standin} "${runtime} \\(= ${version}\\)" ${qt_runtime} "liblog4cxx")
    set(all_files)
    foreach(package IN LISTS packages)
        set(deb ${dist}/${package}_${version}_${arch}.deb)
        run("dpkg-deb -f ${deb}" dpkg-deb -f ${deb} Depends)
        foreach(want IN LISTS depends_${package})
            if(NOT run_output MATCHES "(^|, )${want}")
                string(REPLACE "\\" "" want "${want}")
                message(FATAL_ERROR "${package} does not depend on ${want}: Depends: ${run_output}")
            endif()
        endforeach()
        run("dpkg-deb -c ${deb}" dpkg-deb -c ${deb})
        string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" files "${run_output}")
        foreach(file IN LISTS files)
            string(STRIP "${file}" file)
            string(REGEX REPLACE " -> .*" "" file "${file}")
            if(file IN_LIST all_files)
                message(FATAL_ERROR "${file} is in two packages (the second is ${package})")
            endif()
            if(flavour AND NOT file MATCHES "tradepanels6|tradehost6|TradePanels6")
                message(FATAL_ERROR "${file} of ${package} would be in the Qt 5 flavour's packages as well")
            endif()
            list(APPEND all_files ${file})
        endforeach()
        list(APPEND deb_paths ./${package}_${version}_${arch}.deb)
    endforeach()

    # apt resolves the Depends against the machine's packages and the other
    # .deb files, as it would to install them.
    execute_process(COMMAND apt-get install --simulate --no-install-recommends ${deb_paths}
                    WORKING_DIRECTORY ${dist} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "apt would not install the packages:\n${out}\n${err}")
    endif()

    # All three, as a host developer installs them.
    set(root ${WORK_DIR}/unpacked)
    fresh_folder(${root})
    foreach(package IN LISTS packages)
        run("Unpacking ${package}" dpkg-deb -x ${dist}/${package}_${version}_${arch}.deb ${root})
    endforeach()
    consumer_configure_args(configure_args)
    list(APPEND configure_args -DCMAKE_PREFIX_PATH=${root}/usr)
    run("Configuring the example" ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/example ${configure_args})
    file(STRINGS ${WORK_DIR}/example/CMakeCache.txt found REGEX "^${flavour_package}_DIR:")
    if(NOT found MATCHES "=${root}/usr/")
        message(FATAL_ERROR "The example found another ${flavour_package} package: ${found}")
    endif()
    run("Building the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)
    run("Running the example" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
        ${WORK_DIR}/example/minimal-host --selftest)

    # The program needs the runtime and the stand-in only.
    set(runtime_root ${WORK_DIR}/unpacked-runtime)
    fresh_folder(${runtime_root})
    foreach(deb_package ${runtime} ${standin})
        run("Unpacking ${deb_package}" dpkg-deb -x ${dist}/${deb_package}_${version}_${arch}.deb ${runtime_root})
    endforeach()
    check_query("runtime and stand-in packages" ${runtime_root}/usr/bin/tradepanels${flavour})

    set(archive_root ${WORK_DIR}/unpacked-archive)
    fresh_folder(${archive_root})
    run("Unpacking ${archive}" ${CMAKE_COMMAND} -E chdir ${archive_root} ${CMAKE_COMMAND} -E tar xf ${archive})
    check_query("the .tar.gz" ${archive_root}/tradepanels${flavour}-${VERSION}-Linux/bin/tradepanels${flavour})
elseif(KIND STREQUAL "zip")
    if(NOT RUNNER)
        message(FATAL_ERROR "RUNNER is not set")
    endif()
    string(REPLACE "|" ";" runner "${RUNNER}")
    file(GLOB zips RELATIVE ${dist} ${dist}/*.zip)
    if(NOT zips STREQUAL "tradepanels-${VERSION}-win64.zip")
        message(FATAL_ERROR "cpack made ${zips}, not tradepanels-${VERSION}-win64.zip")
    endif()
    set(root ${WORK_DIR}/unpacked)
    fresh_folder(${root})
    run("Unpacking ${zips}" ${CMAKE_COMMAND} -E chdir ${root} ${CMAKE_COMMAND} -E tar xf ${dist}/${zips})
    set(top ${root}/tradepanels-${VERSION}-win64)
    foreach(file
            bin/tradepanels.exe bin/libtradepanels.dll bin/libtradehost.dll bin/qt.conf
            plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll
            lib/libtradepanels.dll.a lib/libtradehost.dll.a
            include/tradepanels/panel/ITradeDockableWidget.h include/host/IDockableWidget.h
            lib/cmake/TradePanels/TradePanelsConfig.cmake)
        if(NOT EXISTS ${top}/${file})
            message(FATAL_ERROR "Not in the .zip: ${file}")
        endif()
    endforeach()

    # Windows' own DLLs: those wine provides (its builtin DLLs, as Debian
    # installs them).
    file(GLOB wine_dirs /usr/lib/*/wine/x86_64-windows /usr/lib/wine/x86_64-windows)
    if(NOT wine_dirs)
        message(FATAL_ERROR "wine's x86_64-windows folder of builtin DLLs is not found")
    endif()
    list(GET wine_dirs 0 wine_dir)
    file(GLOB system_dlls RELATIVE ${wine_dir} ${wine_dir}/*.dll)
    file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE ${top} ${top}/*.dll ${top}/*.exe)
    set(known)
    foreach(name IN LISTS system_dlls shipped)
        get_filename_component(name "${name}" NAME)
        string(TOLOWER "${name}" name)
        list(APPEND known ${name})
    endforeach()
    find_program(OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
    foreach(file IN LISTS shipped)
        run("objdump -p ${file}" ${OBJDUMP} -p ${top}/${file})
        string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${run_output}")
        foreach(import IN LISTS imports)
            string(REPLACE "DLL Name: " "" name "${import}")
            string(STRIP "${name}" name)
            string(TOLOWER "${name}" lower)
            if(NOT lower IN_LIST known AND NOT lower MATCHES "^(api|ext)-ms-")
                message(FATAL_ERROR "${file} imports ${name}, which is neither in the .zip nor Windows' own")
            endif()
        endforeach()
    endforeach()

    check_query("the .zip" ${top}/bin/tradepanels.exe ${RUNNER})
    # A relative name: the Windows program reads no Unix paths.
    set(screenshot ${WORK_DIR}/demo.png)
    run("tradepanels.exe demo --screenshot" ${CMAKE_COMMAND} -E chdir ${WORK_DIR} ${CMAKE_COMMAND} -E env
        QT_QPA_PLATFORM=offscreen --unset=QT_PLUGIN_PATH ${runner} ${top}/bin/tradepanels.exe demo --screenshot demo.png)
    file(READ ${screenshot} signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "demo --screenshot wrote no PNG to ${screenshot}")
    endif()
else()
    message(FATAL_ERROR "KIND is ${KIND}, not deb or zip")
endif()
