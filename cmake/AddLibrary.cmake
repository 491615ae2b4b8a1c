# tradepanels_add_library(<name>
#     HEADER_DIR <dir> [RECURSE]
#     INCLUDE_DIR <dir>
#     COMPONENT <component>
#     PUBLIC_HEADERS <header>...)
#
# Sets up one of the project's shared libraries the way both are made:
#
# - the headers of HEADER_DIR (with RECURSE, of its subfolders too) are
#   staged under INCLUDE_DIR (tradepanels_stage_headers), whose parent is
#   the library's include path in the build tree, and the installed
#   include folder once installed;
# - the library <name> and its alias TradePanels::<name>, with the export
#   header <name>_export.h generated into INCLUDE_DIR; its file is named
#   after the flavour (lib<name>6 against Qt 6, cmake/QtFlavour.cmake);
# - the project's version and SONAME number, warnings, library options and
#   Qt conventions (ProjectWarnings.cmake);
# - PUBLIC_HEADERS, paths relative to HEADER_DIR, and the export header are
#   installed under the flavour's include folder (TRADEPANELS_INSTALL_INCLUDEDIR),
#   in the folder named like INCLUDE_DIR, as part of COMPONENT.
#
# Only the headers listed are installed. Every other header in HEADER_DIR
# and below must be named private (*_p.h); configuring fails on one that is
# neither, so that a new header is installed, or kept back, on purpose.
# The libraries it links are the caller's to add; ProjectWarnings.cmake and
# QtFlavour.cmake must have been included.
include(GenerateExportHeader)
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/StageHeaders.cmake)

function(tradepanels_add_library name)
    cmake_parse_arguments(ARG "RECURSE" "HEADER_DIR;INCLUDE_DIR;COMPONENT" "PUBLIC_HEADERS" ${ARGN})
    foreach(required HEADER_DIR INCLUDE_DIR COMPONENT PUBLIC_HEADERS)
        if(NOT ARG_${required})
            message(FATAL_ERROR "tradepanels_add_library(${name}): ${required} missing")
        endif()
    endforeach()
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tradepanels_add_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()

    tradepanels_check_public_headers(${ARG_HEADER_DIR} ${ARG_PUBLIC_HEADERS})

    set(stage_options)
    if(ARG_RECURSE)
        set(stage_options RECURSE)
    endif()
    tradepanels_stage_headers(SOURCE_DIR ${ARG_HEADER_DIR} DESTINATION ${ARG_INCLUDE_DIR} ${stage_options})

    add_library(${name} SHARED)
    add_library(TradePanels::${name} ALIAS ${name})
    generate_export_header(${name} EXPORT_FILE_NAME ${ARG_INCLUDE_DIR}/${name}_export.h)
    get_filename_component(include_root ${ARG_INCLUDE_DIR} DIRECTORY)
    target_include_directories(${name} PUBLIC
        $<BUILD_INTERFACE:${include_root}>
        $<INSTALL_INTERFACE:${TRADEPANELS_INSTALL_INCLUDEDIR}>)
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${TRADEPANELS_SOVERSION}
                                             OUTPUT_NAME ${name}${TRADEPANELS_FLAVOUR_SUFFIX})
    tradepanels_set_warnings(${name})
    tradepanels_set_library_options(${name})
    tradepanels_set_qt_conventions(${name})

    get_filename_component(include_folder ${ARG_INCLUDE_DIR} NAME)
    foreach(header IN LISTS ARG_PUBLIC_HEADERS)
        get_filename_component(folder ${header} DIRECTORY)
        install(FILES ${ARG_HEADER_DIR}/${header}
                DESTINATION ${TRADEPANELS_INSTALL_INCLUDEDIR}/${include_folder}/${folder}
                COMPONENT ${ARG_COMPONENT})
    endforeach()
    install(FILES ${ARG_INCLUDE_DIR}/${name}_export.h
            DESTINATION ${TRADEPANELS_INSTALL_INCLUDEDIR}/${include_folder}
            COMPONENT ${ARG_COMPONENT})
endfunction()

# tradepanels_check_public_headers(<dir> <header>...): fails unless every
# header in <dir> and below is either one of the headers listed (paths
# relative to <dir>) or private (*_p.h), and every header listed exists.
function(tradepanels_check_public_headers dir)
    set(listed ${ARGN})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h)
    set(unlisted)
    foreach(header IN LISTS headers)
        if(NOT header MATCHES "_p\\.h$" AND NOT header IN_LIST listed)
            list(APPEND unlisted ${header})
        endif()
    endforeach()
    set(missing)
    foreach(header IN LISTS listed)
        if(NOT header IN_LIST headers)
            list(APPEND missing ${header})
        endif()
        if(header MATCHES "_p\\.h$")
            message(FATAL_ERROR "${dir}/${header} is listed as public, but its name says it is private")
        endif()
    endforeach()
    if(unlisted)
        list(JOIN unlisted "\n  " unlisted)
        message(FATAL_ERROR "Headers in ${dir} neither listed as public nor named private (*_p.h):\n  ${unlisted}\n"
                            "List each in PUBLIC_HEADERS in ${CMAKE_CURRENT_LIST_FILE}, or name it *_p.h.")
    endif()
    if(missing)
        list(JOIN missing "\n  " missing)
        message(FATAL_ERROR "Public headers listed but not in ${dir}:\n  ${missing}")
    endif()
endfunction()
