# Warnings for the project's own targets; -Werror only when asked (CI asks).
function(tradepanels_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TRADEPANELS_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
