# Sanitizer and fuzzing builds.
#
# TRADEPANELS_SANITIZE: a ;-list of -fsanitize= values applied to every
# target of the build (library, stand-in host, program, tests), e.g.
# "address;undefined" or "thread". Any report aborts the process, so a
# finding fails the test that produced it instead of scrolling past.
#
# TRADEPANELS_BUILD_FUZZ: builds the libFuzzer targets in fuzz/ (clang only).
# The project's code is then compiled with coverage instrumentation
# (fuzzer-no-link) so that the fuzzer is guided by the library's branches,
# not only by the target's own.
set(TRADEPANELS_SANITIZE "" CACHE STRING "Sanitizers for every target (e.g. address;undefined, or thread)")
option(TRADEPANELS_BUILD_FUZZ "Build the libFuzzer targets (clang++)" OFF)

if(TRADEPANELS_SANITIZE)
    list(JOIN TRADEPANELS_SANITIZE "," _tradepanels_sanitize)
    add_compile_options(-fsanitize=${_tradepanels_sanitize} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${_tradepanels_sanitize})
    if("thread" IN_LIST TRADEPANELS_SANITIZE)
        # Keeps the TSan build fast enough for the concurrency tests.
        add_compile_options(-O1)
    endif()
    unset(_tradepanels_sanitize)

    # Every test and the test discovery at build time run with these
    # options, whoever starts them (ctest, the build, a developer's shell
    # through ctest). They are written once, in tests/hardening/sanitizer.options.
    file(STRINGS ${PROJECT_SOURCE_DIR}/tests/hardening/sanitizer.options TRADEPANELS_SANITIZER_ENV
         REGEX "^[A-Z]+_OPTIONS=")
    list(TRANSFORM TRADEPANELS_SANITIZER_ENV REPLACE "@SOURCE_DIR@" "${PROJECT_SOURCE_DIR}")
    set(CMAKE_CROSSCOMPILING_EMULATOR env ${TRADEPANELS_SANITIZER_ENV})
endif()

if(TRADEPANELS_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TRADEPANELS_BUILD_FUZZ needs clang++ (libFuzzer)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
