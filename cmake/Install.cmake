# Installation and the CMake package TradePanels.
#
#   cmake --install <build> --prefix <dir>
#
# installs the library, its public headers under include/tradepanels/ and
# lib/cmake/TradePanels/, and, built with the stand-in host, the stand-in
# (libtradehost, the host declarations under include/host/, the program);
# only the headers listed as public are installed. A host project then writes
#   find_package(TradePanels REQUIRED)
#   target_link_libraries(app PRIVATE TradePanels::tradepanels)
# and gets the host library the library was built against with it.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Minimum versions the package config asks for; kept in line with the
# find_package calls of the top-level CMakeLists.txt (Qt's:
# cmake/QtFlavour.cmake).
set(TRADEPANELS_BOOST_MIN_VERSION 1.74)

# The Qt 6 flavour installs under its own names (cmake/QtFlavour.cmake): the
# package TradePanels6, its headers under include/tradepanels6/.
set(TRADEPANELS_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/${TRADEPANELS_PACKAGE_NAME})

configure_file(${CMAKE_CURRENT_LIST_DIR}/tradepanels_version.h.in
               ${PROJECT_BINARY_DIR}/include/tradepanels/tradepanels_version.h @ONLY)

# Components:
#   runtime      libtradepanels
#   development  the library's headers under include/tradepanels/ and the
#                CMake package
#   standin      the stand-in host: libtradehost, the host declarations
#                under include/host/, and the tradepanels program, which
#                runs on the stand-in. Built against a host's own library
#                (TRADEPANELS_HOST_PACKAGE, TRADEPANELS_HOST_TARGET) there is
#                no such component: the host installs its own (see
#                docs/using-the-package.md).
install(TARGETS tradepanels
        EXPORT TradePanelsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
if(TRADEPANELS_STANDIN_HOST)
    # Both libraries land in the same folder; $ORIGIN lets libtradepanels
    # find libtradehost there wherever the prefix is moved to.
    set_target_properties(tradepanels tradehost PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS tradehost
            EXPORT TradePanelsStandInTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin)
else()
    # The host's library stays where its package put it: the installed
    # libtradepanels looks beside itself, then in the folder the host's
    # library was found in at build time, unless that is a system folder.
    # (INSTALL_RPATH_USE_LINK_PATH would leave it out whenever the host is
    # installed inside the source or build tree.)
    set(_tradepanels_rpath "$ORIGIN")
    get_target_property(_tradepanels_host_file ${TRADEPANELS_HOST_TARGET} LOCATION)
    if(_tradepanels_host_file)
        get_filename_component(_tradepanels_host_dir ${_tradepanels_host_file} DIRECTORY)
        if(NOT _tradepanels_host_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES
           AND NOT _tradepanels_host_dir IN_LIST CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES)
            list(APPEND _tradepanels_rpath ${_tradepanels_host_dir})
        endif()
    endif()
    set_target_properties(tradepanels PROPERTIES INSTALL_RPATH "${_tradepanels_rpath}")
endif()

# The public headers and the export headers are installed where each
# library is set up (tradepanels_add_library), from its list; the version
# header is made here.
install(FILES ${PROJECT_BINARY_DIR}/include/tradepanels/tradepanels_version.h
        DESTINATION ${TRADEPANELS_INSTALL_INCLUDEDIR}/tradepanels
        COMPONENT development)

install(EXPORT TradePanelsTargets
        NAMESPACE TradePanels::
        FILE TradePanelsTargets.cmake
        DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
        COMPONENT development)
if(TRADEPANELS_STANDIN_HOST)
    install(EXPORT TradePanelsStandInTargets
            NAMESPACE TradePanels::
            FILE TradePanelsStandInTargets.cmake
            DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
            COMPONENT standin)
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TradePanelsConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/cmake/${TRADEPANELS_PACKAGE_NAME}Config.cmake
                              INSTALL_DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/${TRADEPANELS_PACKAGE_NAME}ConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/${TRADEPANELS_PACKAGE_NAME}Config.cmake
              ${PROJECT_BINARY_DIR}/cmake/${TRADEPANELS_PACKAGE_NAME}ConfigVersion.cmake
        DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
        COMPONENT development)
