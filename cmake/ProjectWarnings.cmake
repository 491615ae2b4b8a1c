# Warnings for the project's own targets; -Werror only when asked (CI asks).
function(tradepanels_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TRADEPANELS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Calls between a shared library's own exported functions go straight to them
# instead of through the PLT: nothing interposes the library's symbols.
function(tradepanels_set_library_options target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
endfunction()
