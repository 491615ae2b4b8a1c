# Installation and the CMake package TradePanels.
#
#   cmake --install <build> --prefix <dir>
#
# installs both shared libraries, the library's public headers under
# include/tradepanels/ and the host declarations under include/host/
# (private *_p.h headers stay behind) and lib/cmake/TradePanels/, so that a
# host project can write
#   find_package(TradePanels REQUIRED)
#   target_link_libraries(app PRIVATE TradePanels::tradepanels TradePanels::tradehost)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# Minimum versions the package config asks for; kept in line with the
# find_package calls of the top-level CMakeLists.txt.
set(TRADEPANELS_QT_MIN_VERSION 5.15)
set(TRADEPANELS_BOOST_MIN_VERSION 1.74)

set(TRADEPANELS_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/TradePanels)

configure_file(${CMAKE_CURRENT_LIST_DIR}/tradepanels_version.h.in
               ${PROJECT_BINARY_DIR}/include/tradepanels/tradepanels_version.h @ONLY)

# Both libraries land in the same folder; $ORIGIN lets libtradepanels find
# libtradehost there wherever the prefix is moved to.
set_target_properties(tradepanels tradehost PROPERTIES INSTALL_RPATH "$ORIGIN")

# Components:
#   runtime      libtradepanels and the tradepanels program
#   development  the library's headers under include/tradepanels/ and the
#                CMake package
#   standin      the stand-in host: libtradehost and the host declarations
#                under include/host/. A real host installs its own headers
#                and libraries there instead and leaves this component out
#                (see docs/using-the-package.md).
install(TARGETS tradepanels
        EXPORT TradePanelsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
install(TARGETS tradehost
        EXPORT TradePanelsStandInTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin)

# Headers are picked by pattern rather than from the targets' source lists:
# each folder adds its own sources, and a new public header should be
# installed without touching this file.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tradepanels
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT development
        FILES_MATCHING
        PATTERN "*.h"
        PATTERN "*_p.h" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/include/tradepanels/tradepanels_export.h
              ${PROJECT_BINARY_DIR}/include/tradepanels/tradepanels_version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tradepanels
        COMPONENT development)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/host
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT standin
        FILES_MATCHING
        PATTERN "*.h"
        PATTERN "*_p.h" EXCLUDE
        # The stand-in's sample profiles are compiled in as resources;
        # without this the folder would be installed empty.
        PATTERN "profiles" EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/include/host/tradehost_export.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/host
        COMPONENT standin)

install(EXPORT TradePanelsTargets
        NAMESPACE TradePanels::
        FILE TradePanelsTargets.cmake
        DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
        COMPONENT development)
install(EXPORT TradePanelsStandInTargets
        NAMESPACE TradePanels::
        FILE TradePanelsStandInTargets.cmake
        DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
        COMPONENT standin)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TradePanelsConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/cmake/TradePanelsConfig.cmake
                              INSTALL_DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cmake/TradePanelsConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION}
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cmake/TradePanelsConfig.cmake
              ${PROJECT_BINARY_DIR}/cmake/TradePanelsConfigVersion.cmake
        DESTINATION ${TRADEPANELS_INSTALL_CMAKEDIR}
        COMPONENT development)
