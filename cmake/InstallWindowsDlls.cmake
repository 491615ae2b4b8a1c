# Install-time part of cmake/WindowsRuntime.cmake: installs into
# TRADEPANELS_DLL_DESTINATION every DLL that the files TRADEPANELS_DLL_ROOTS
# load, directly or through one another, as found in TRADEPANELS_DLL_DIRS
# (first folder wins). Windows matches DLL names without regard to case, so
# the lookup does too. Names found in no folder are Windows' own.

# Install scripts run with no policies set; include() scopes this one.
cmake_policy(VERSION 3.25)

# Every DLL in the folders, by lower-case name.
set(_known_names)
set(_known_paths)
foreach(dir IN LISTS TRADEPANELS_DLL_DIRS)
    file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT name IN_LIST _known_names)
            list(APPEND _known_names "${name}")
            list(APPEND _known_paths "${dll}")
        endif()
    endforeach()
endforeach()

# The roots are installed by their own rules.
set(_seen)
foreach(root IN LISTS TRADEPANELS_DLL_ROOTS)
    get_filename_component(name "${root}" NAME)
    string(TOLOWER "${name}" name)
    list(APPEND _seen "${name}")
endforeach()

set(_pending ${TRADEPANELS_DLL_ROOTS})
set(_ship)
set(_system)
while(_pending)
    list(POP_FRONT _pending file)
    execute_process(COMMAND "${TRADEPANELS_OBJDUMP}" -p "${file}" OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${TRADEPANELS_OBJDUMP} -p ${file} failed (${rc})")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REPLACE "DLL Name: " "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" name)
        if(name IN_LIST _seen)
            continue()
        endif()
        list(APPEND _seen "${name}")
        list(FIND _known_names "${name}" index)
        if(index EQUAL -1)
            list(APPEND _system "${name}")
        else()
            list(GET _known_paths ${index} path)
            list(APPEND _ship "${path}")
            list(APPEND _pending "${path}")
        endif()
    endforeach()
endwhile()

list(SORT _system)
list(JOIN _system " " _system)
message(STATUS "Windows' own DLLs, not installed: ${_system}")
file(INSTALL DESTINATION "${TRADEPANELS_DLL_DESTINATION}" TYPE SHARED_LIBRARY FILES ${_ship})
