# Warnings for the project's own targets; as errors only when asked (CI asks).
# GNU-style flags for g++, clang++ and mingw-w64; their MSVC equivalents for
# a host's own MSVC build (sources are UTF-8, and __cplusplus tells the truth).
function(tradepanels_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /permissive- /utf-8 /Zc:__cplusplus)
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
