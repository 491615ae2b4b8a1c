# Warnings for the project's own targets; as errors only when asked (CI asks).
# GNU-style flags for g++, clang++ and mingw-w64; their MSVC equivalents for
# a host's own MSVC build (sources are UTF-8, and __cplusplus tells the truth).
#
# MSVC: C4251 (a member of an exported class has a type without DLL
# interface) and C4275 (an exported class derives from one without) are off.
# Exported classes hold std, Qt-container and Boost members, and
# ZR::CAccountInfoFilter derives from std::set; these are templates expanded
# in each module from the same headers. They are safe across the DLL boundary
# on the one condition the warnings stand for: the host and the DLLs are built
# with the same compiler, standard library and runtime (/MD), which a C++
# interface that passes std::string and QString requires anyway. A host
# compiling the headers at /W1 or above sees them as well and turns them off
# the same way (docs/windows.md).
set(TRADEPANELS_MSVC_DLL_INTERFACE_WARNINGS /wd4251 /wd4275)

function(tradepanels_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 /Zc:__cplusplus
                                                 ${TRADEPANELS_MSVC_DLL_INTERFACE_WARNINGS})
        if(TRADEPANELS_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra)
        if(TRADEPANELS_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# Calls between a shared library's own exported functions go straight to them
# instead of through the PLT: nothing interposes the library's symbols.
function(tradepanels_set_library_options target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
endfunction()

# Qt conventions of the libraries: no bare signals/slots/emit keywords (they
# clash with Boost.Signals2, which hosts use beside Qt), no implicit
# conversions between QString and 8-bit text (an encoding must be chosen on
# purpose), and no narrowing conversions in connect() arguments.
function(tradepanels_set_qt_conventions target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_KEYWORDS
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()
