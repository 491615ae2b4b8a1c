# Packages, made with CPack from the install rules (scripts/package runs it):
#
#   Linux    one .deb per install component, with its Depends on Debian's
#            libraries (dpkg-shlibdeps) and on the other components, and a
#            .tar.gz of the whole install;
#   Windows  a .zip of the whole install that runs where it is unpacked:
#            besides the project's DLLs, import libraries, headers, CMake
#            package and program it holds every DLL they load (Qt, {fmt},
#            log4cxx with APR, APR-util and expat, the mingw-w64
#            runtime), the Qt plugins they need and a qt.conf.
#
#   cpack --config <build>/CPackConfig.cmake -B <folder>
#
# The version is the project's (project() in CMakeLists.txt); the runtime
# package is named after the library's SOVERSION, as Debian names library
# packages.

set(CPACK_PACKAGE_NAME tradepanels${TRADEPANELS_FLAVOUR_SUFFIX})
set(CPACK_PACKAGE_VENDOR "The tradepanels developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(TRADEPANELS_PACKAGE_CONTACT "The tradepanels developers <tradepanels@example.invalid>"
    CACHE STRING "Maintainer named in the packages")
set(CPACK_PACKAGE_CONTACT "${TRADEPANELS_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
# Shipped binaries carry no build paths or debug sections.
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${TRADEPANELS_INSTALL_DOCDIR} COMPONENT runtime)

set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
if(TRADEPANELS_STANDIN_HOST)
    # The library is linked against the stand-in's libtradehost, and the
    # program, which ships with the stand-in, against the library: the two
    # packages depend on each other, as their files do.
    set(CPACK_COMPONENT_RUNTIME_DEPENDS standin)
    set(CPACK_COMPONENT_STANDIN_DEPENDS runtime)
endif()

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
else()
    set(CPACK_GENERATOR "DEB;TGZ")
endif()

# Debian: one package per component, in Debian's naming.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libtradehost and libtradepanels are found in the build, not in an installed
# package; the component dependencies above stand for them. A host's own
# library is looked up where it was found, and depended on if a Debian
# package holds it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
if(NOT TRADEPANELS_STANDIN_HOST)
    get_target_property(_tradepanels_host_file ${TRADEPANELS_HOST_TARGET} LOCATION)
    if(_tradepanels_host_file)
        get_filename_component(_tradepanels_host_file ${_tradepanels_host_file} DIRECTORY)
        list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${_tradepanels_host_file})
    endif()
endif()
# A shlibs file, so that packages built against the library depend on it by
# dpkg-shlibdeps in turn; the SOVERSION stands for compatibility.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The Qt 6 flavour's packages have names of their own, so that both can be
# installed (cmake/QtFlavour.cmake): Debian puts a "-" between a name that
# ends in a digit and the SOVERSION.
set(_tradepanels_library libtradepanels${TRADEPANELS_FLAVOUR_SUFFIX})
if(TRADEPANELS_FLAVOUR_SUFFIX)
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${_tradepanels_library}-${TRADEPANELS_SOVERSION})
    set(_tradepanels_qt_dev qt6-base-dev)
else()
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${_tradepanels_library}${TRADEPANELS_SOVERSION})
    set(_tradepanels_qt_dev qtbase5-dev)
endif()
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "Dockable trade panels for Qt ${TRADEPANELS_QT_MAJOR_VERSION} Widgets terminals
The shared library ${_tradepanels_library}: panel catalogue, panel base, selectors,
filters, widgets.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${_tradepanels_library}-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Dockable trade panels for Qt ${TRADEPANELS_QT_MAJOR_VERSION} Widgets terminals: development files
The library's headers, the ${_tradepanels_library}.so link and the CMake package
${TRADEPANELS_PACKAGE_NAME} (find_package(${TRADEPANELS_PACKAGE_NAME})).")
# What the CMake package's find_dependency calls look for; the headers
# include Qt, Boost and log4cxx.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${_tradepanels_qt_dev} (>= ${TRADEPANELS_QT_MIN_VERSION})"
    "libboost-dev (>= ${TRADEPANELS_BOOST_MIN_VERSION})"
    "libboost-thread-dev (>= ${TRADEPANELS_BOOST_MIN_VERSION})"
    "libfmt-dev"
    "liblog4cxx-dev")
list(JOIN CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS ", " CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_STANDIN_PACKAGE_NAME tradepanels${TRADEPANELS_FLAVOUR_SUFFIX}-standin)
set(CPACK_DEBIAN_STANDIN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_STANDIN_DESCRIPTION "Dockable trade panels: stand-in for the terminal's own components
The library libtradehost${TRADEPANELS_FLAVOUR_SUFFIX}, its headers and CMake targets: what the terminal
provides to ${_tradepanels_library}, for development and tests without the terminal;
and the ${TRADEPANELS_PROGRAM_NAME} program (query, catalogue, the demo window), which runs
on it.")

include(CPack)
