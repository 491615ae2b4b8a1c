# Cross-compiling for Windows x86-64 with mingw-w64 (posix threads, which
# std::thread and std::mutex need).
#
#   cmake -S . -B build-windows \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
#         -DTRADEPANELS_WINDOWS_PREFIX="$(scripts/windows-deps --prefix)"
#
# TRADEPANELS_WINDOWS_PREFIX (cache or environment variable) is the folder
# scripts/windows-deps built Qt and the other dependencies into. Libraries,
# headers and packages are looked up only there and in the mingw-w64 sysroot,
# never among the Linux ones; programs (moc, rcc, uic) come from the build
# machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_tradepanels_triple x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${_tradepanels_triple}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${_tradepanels_triple}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${_tradepanels_triple}-windres REQUIRED)

if(NOT TRADEPANELS_WINDOWS_PREFIX AND DEFINED ENV{TRADEPANELS_WINDOWS_PREFIX})
    set(TRADEPANELS_WINDOWS_PREFIX "$ENV{TRADEPANELS_WINDOWS_PREFIX}")
endif()
set(TRADEPANELS_WINDOWS_PREFIX "${TRADEPANELS_WINDOWS_PREFIX}" CACHE PATH
    "Folder holding the Windows builds of Qt and the other dependencies")
# try_compile projects configure with this file too and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRADEPANELS_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_tradepanels_triple})
if(TRADEPANELS_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TRADEPANELS_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs and code generators built for Windows run through wine.
get_filename_component(_tradepanels_runner "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run" ABSOLUTE)
if(TRADEPANELS_WINDOWS_PREFIX)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${_tradepanels_runner};--dll-dir;${TRADEPANELS_WINDOWS_PREFIX}/bin;--dll-dir;${TRADEPANELS_WINDOWS_PREFIX}/lib")
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR "${_tradepanels_runner}")
endif()
