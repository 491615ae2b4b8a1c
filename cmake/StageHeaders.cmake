# tradepanels_stage_headers(SOURCE_DIR <dir> DESTINATION <dir> [RECURSE])
#
# Stages the headers (*.h) of SOURCE_DIR under DESTINATION in the build tree,
# so that a target can put DESTINATION's parent on its include path instead
# of the source tree: the library then reaches the declarations it is meant
# to see and nothing else beside them (the stand-in's controls in
# host/standin/, the tests, the programs). Without RECURSE only the headers
# directly in SOURCE_DIR are staged.
#
# The staged files are symbolic links, so an edited header is seen at once
# and compiler messages lead back to the source. Where links cannot be made
# (Windows without developer mode) they are copies with the source's time
# stamp, refreshed when CMake re-runs, which it does when a header changes.
# A header added or removed is picked up at the next build.
function(tradepanels_stage_headers)
    cmake_parse_arguments(ARG "RECURSE" "SOURCE_DIR;DESTINATION" "" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${ARG_SOURCE_DIR} ${ARG_SOURCE_DIR}/*.h)
    else()
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${ARG_SOURCE_DIR} ${ARG_SOURCE_DIR}/*.h)
    endif()
    # A header removed from the source goes from the staged folder too; the
    # generated headers written beside the staged ones are no links and stay.
    file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE ${ARG_DESTINATION} ${ARG_DESTINATION}/*.h)
    foreach(header IN LISTS staged)
        if(IS_SYMLINK ${ARG_DESTINATION}/${header} AND NOT header IN_LIST headers)
            file(REMOVE ${ARG_DESTINATION}/${header})
        endif()
    endforeach()
    foreach(header IN LISTS headers)
        set(source ${ARG_SOURCE_DIR}/${header})
        set(staged ${ARG_DESTINATION}/${header})
        if(IS_SYMLINK ${staged})
            continue()
        endif()
        get_filename_component(folder ${staged} DIRECTORY)
        file(MAKE_DIRECTORY ${folder})
        file(CREATE_LINK ${source} ${staged} RESULT failed SYMBOLIC)
        if(failed)
            # file(COPY) keeps the time stamp, so a header reached both as a
            # copy and from its source still counts as one for #pragma once.
            file(COPY ${source} DESTINATION ${folder})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        endif()
    endforeach()
endfunction()
