# The Qt the project is built against, and the names that keep the two
# flavours apart, in this one place.
#
#   TRADEPANELS_QT_MAJOR_VERSION  5 (the default) or 6 (cmake --preset qt6)
#
# The sources are the same for both: they use the API that Qt 5.15 and Qt 6
# have in common, and the project's targets link Qt's versionless targets
# (Qt::Widgets, ...), which both define. The Qt 6 flavour installs under its
# own names, so that the two can be installed side by side:
#
#   what                 Qt 5                 Qt 6
#   CMake package        TradePanels          TradePanels6
#   libraries            libtradepanels.so.N  libtradepanels6.so.N
#                        libtradehost.so.N    libtradehost6.so.N
#   headers              include/             include/tradepanels6/
#   program              tradepanels          tradepanels6
#   documentation        share/doc/tradepanels share/doc/tradepanels6
#   Debian packages      libtradepanels0      libtradepanels6-0
#                        libtradepanels-dev   libtradepanels6-dev
#                        tradepanels-standin  tradepanels6-standin
#   ABI baseline         abi/                 abi/qt6/
#
# The targets keep their names (TradePanels::tradepanels, ...) in both, so a
# host's own CMake code differs in the find_package name only. The
# libraries' files take the suffix in tradepanels_add_library
# (AddLibrary.cmake); the libraries link Qt's versioned targets (Qt5::Core,
# Qt6::Core), so that their installed targets need no versionless ones.
set(TRADEPANELS_QT_MAJOR_VERSION 5 CACHE STRING "Major version of the Qt to build against: 5 or 6")
set_property(CACHE TRADEPANELS_QT_MAJOR_VERSION PROPERTY STRINGS 5 6)
if(TRADEPANELS_QT_MAJOR_VERSION STREQUAL "5")
    set(TRADEPANELS_QT_MIN_VERSION 5.15)
    set(TRADEPANELS_FLAVOUR_SUFFIX "")
    set(TRADEPANELS_OTHER_QT_MAJOR_VERSION 6)
    set(TRADEPANELS_OTHER_PACKAGE_NAME TradePanels6)
elseif(TRADEPANELS_QT_MAJOR_VERSION STREQUAL "6")
    set(TRADEPANELS_QT_MIN_VERSION 6.4)
    set(TRADEPANELS_FLAVOUR_SUFFIX 6)
    set(TRADEPANELS_OTHER_QT_MAJOR_VERSION 5)
    set(TRADEPANELS_OTHER_PACKAGE_NAME TradePanels)
else()
    message(FATAL_ERROR "TRADEPANELS_QT_MAJOR_VERSION is \"${TRADEPANELS_QT_MAJOR_VERSION}\": give 5 or 6")
endif()
# The Windows build and its packaging (WindowsRuntime.cmake) are Qt 5's.
if(WIN32 AND NOT TRADEPANELS_QT_MAJOR_VERSION STREQUAL "5")
    message(FATAL_ERROR "The Windows build is made against Qt 5 only (docs/windows.md): "
                        "TRADEPANELS_QT_MAJOR_VERSION=${TRADEPANELS_QT_MAJOR_VERSION} is for Linux")
endif()
set(TRADEPANELS_QT Qt${TRADEPANELS_QT_MAJOR_VERSION})
find_package(${TRADEPANELS_QT} ${TRADEPANELS_QT_MIN_VERSION} REQUIRED COMPONENTS Core Gui Widgets Test)

# Nothing that Qt 6 removed: what Qt 5.15 deprecated is out of reach in both.
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

set(TRADEPANELS_PACKAGE_NAME TradePanels${TRADEPANELS_FLAVOUR_SUFFIX})
set(TRADEPANELS_PROGRAM_NAME tradepanels${TRADEPANELS_FLAVOUR_SUFFIX})
set(TRADEPANELS_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tradepanels${TRADEPANELS_FLAVOUR_SUFFIX})
if(TRADEPANELS_FLAVOUR_SUFFIX)
    set(TRADEPANELS_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tradepanels${TRADEPANELS_FLAVOUR_SUFFIX})
else()
    set(TRADEPANELS_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
endif()
