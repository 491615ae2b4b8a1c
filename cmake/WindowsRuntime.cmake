# Windows: what an install needs besides the project's own files to run where
# it lands (component "dependencies"), laid out as a Qt installation is:
#
#   bin/                 every DLL the libraries, the program and the plugins
#                        load, found by reading their import tables
#   plugins/platforms/   the Qt platform plugins qwindows and qoffscreen
#   plugins/styles/      the native widget style
#   bin/qt.conf          Prefix = .. for the program beside it
#
# Qt finds its prefix from where Qt5Core.dll is: one folder up for any
# program outside bin/ (a host's own, built on the install), but bin/ itself
# for a program beside it, unless a qt.conf says otherwise.
#
# DLLs are looked up in TRADEPANELS_RUNTIME_DLL_DIRS, then in the bin/ and
# lib/ folders of TRADEPANELS_WINDOWS_PREFIX and CMAKE_PREFIX_PATH, then in the
# compiler's runtime folders. A DLL found in none is taken to be Windows' own
# (kernel32, user32, msvcrt, ...) and named when installing.
#
# The import tables are read with objdump (mingw-w64's binutils). An MSVC
# build has none and installs its own files only; windeployqt and
# InstallRequiredSystemLibraries do this part there.

if(NOT CMAKE_OBJDUMP)
    message(STATUS "No objdump: an install holds the project's own DLLs only")
    return()
endif()

set(TRADEPANELS_RUNTIME_DLL_DIRS "" CACHE STRING
    "Folders searched first for the DLLs a Windows install ships beside its own")

set(_tradepanels_dll_dirs ${TRADEPANELS_RUNTIME_DLL_DIRS})
foreach(prefix IN LISTS TRADEPANELS_WINDOWS_PREFIX CMAKE_PREFIX_PATH)
    list(APPEND _tradepanels_dll_dirs ${prefix}/bin ${prefix}/lib)
endforeach()
# Qt's own folder, wherever its package was found.
get_target_property(_tradepanels_qtcore Qt5::Core IMPORTED_LOCATION_RELEASE)
if(_tradepanels_qtcore)
    get_filename_component(_tradepanels_qtcore "${_tradepanels_qtcore}" DIRECTORY)
    list(APPEND _tradepanels_dll_dirs ${_tradepanels_qtcore})
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The compiler's runtime: libstdc++, libgcc_s_seh, libwinpthread.
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
            file(REAL_PATH "${path}" path)
            get_filename_component(path "${path}" DIRECTORY)
            list(APPEND _tradepanels_dll_dirs ${path})
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES _tradepanels_dll_dirs)

# The Qt plugins, by their imported targets; Qt is a release build.
set(_tradepanels_plugins)
foreach(plugin QWindowsIntegrationPlugin QOffscreenIntegrationPlugin QWindowsVistaStylePlugin)
    if(NOT TARGET Qt5::${plugin})
        message(FATAL_ERROR "Qt has no ${plugin}, which a Windows install ships")
    endif()
    get_target_property(location Qt5::${plugin} IMPORTED_LOCATION_RELEASE)
    get_filename_component(folder "${location}" DIRECTORY)
    get_filename_component(folder "${folder}" NAME)
    install(FILES ${location} DESTINATION plugins/${folder} COMPONENT dependencies)
    list(APPEND _tradepanels_plugins ${location})
endforeach()

install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dependencies)

# The DLLs are found at install time, from the built files.
set(_tradepanels_dll_roots $<TARGET_FILE:tradepanels> ${_tradepanels_plugins})
if(TRADEPANELS_STANDIN_HOST)
    list(APPEND _tradepanels_dll_roots $<TARGET_FILE:tradehost>)
endif()
if(TARGET tradepanels_cli)
    list(APPEND _tradepanels_dll_roots $<TARGET_FILE:tradepanels_cli>)
endif()
install(CODE "set(TRADEPANELS_DLL_ROOTS \"${_tradepanels_dll_roots}\")
set(TRADEPANELS_DLL_DIRS \"${_tradepanels_dll_dirs}\")
set(TRADEPANELS_OBJDUMP \"${CMAKE_OBJDUMP}\")
set(TRADEPANELS_DLL_DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
include(\"${CMAKE_CURRENT_LIST_DIR}/InstallWindowsDlls.cmake\")"
        COMPONENT dependencies)

set(CPACK_COMPONENT_DEPENDENCIES_DESCRIPTION
    "The DLLs and Qt plugins the libraries and the program load, and a qt.conf")
