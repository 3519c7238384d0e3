# SPDX-License-Identifier: Apache-2.0
# Precompiled headers: the standard library's headers (and GoogleTest's, for the suites) parsed
# once per build instead of once per source. They are nearly all of what a source of ours
# preprocesses to, so this is most of a debug build's compile time.
#
# Only headers from outside the project are precompiled, so that editing our own code never
# rebuilds them. A source that forgets an include of one of them still compiles here; a build
# with VOST_PRECOMPILED_HEADERS=OFF shows it.
#
# A compiler takes a precompiled header only into a compilation with the same optimisation,
# sanitizers and position-independent kind (-fPIC for libraries, -fPIE for executables; CMake
# adds -Winvalid-pch, so a mismatch fails the build), so there is one set per kind, each built
# once by a target of its own and reused (REUSE_FROM) by every target of that kind.
#
# GCC 12 drops a header's `#pragma GCC diagnostic` lines when it precompiles it, and libstdc++
# uses them to silence the optimiser's false warnings about its own code (-Warray-bounds and
# -Wstringop-overflow in <string>, inlined into ours): with the headers precompiled, an
# optimised GCC build reports them as errors of ours. So GCC precompiles only unoptimised
# builds (dev); clang keeps the pragmas.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(_vost_precompile_default OFF)
else()
    set(_vost_precompile_default ON)
endif()
option(VOST_PRECOMPILED_HEADERS "Precompile the standard library and GoogleTest headers"
    ${_vost_precompile_default})

# ccache caches a compilation that takes a precompiled header only when told that the build
# tracks the header's macros and times itself, which it does here.
if(VOST_PRECOMPILED_HEADERS)
    foreach(_vost_language IN ITEMS C CXX)
        if(CMAKE_${_vost_language}_COMPILER_LAUNCHER MATCHES "ccache$")
            set(CMAKE_${_vost_language}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
                CCACHE_SLOPPINESS=pch_defines,time_macros
                ${CMAKE_${_vost_language}_COMPILER_LAUNCHER})
        endif()
    endforeach()
endif()

set(VOST_PRECOMPILED_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <iostream> <iterator> <map> <memory> <mutex> <optional> <ostream> <set>
    <sstream> <stdexcept> <string> <string_view> <thread> <unordered_map> <utility> <vector>)

# vost_add_precompiled_headers(NAME <name> KIND <LIBRARY|EXECUTABLE> [LIBS <target>...]
#                              [HEADERS <header>...])
#
# The target <name> builds the standard headers and the HEADERS given, for targets of the KIND
# given; LIBS are linked so that their usage requirements (GoogleTest's definitions) match those
# of the targets that reuse it.
function(vost_add_precompiled_headers)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;KIND" "LIBS;HEADERS")
    vost_require_arguments(vost_add_precompiled_headers NAME KIND)
    if(NOT VOST_PRECOMPILED_HEADERS)
        return()
    endif()

    # The target needs a source of its own; the precompiled header is what it is for.
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cxx)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the precompiled headers of ${ARG_NAME}.\n")
    add_library(${ARG_NAME} OBJECT ${source})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${ARG_NAME} PRIVATE ${VOST_PRECOMPILED_STANDARD_HEADERS} ${ARG_HEADERS})
    if(ARG_KIND STREQUAL "EXECUTABLE")
        # Compiled as an executable's sources are (CMake gives object libraries -fPIC).
        set_target_properties(${ARG_NAME} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${ARG_NAME} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    elseif(NOT ARG_KIND STREQUAL "LIBRARY")
        message(FATAL_ERROR "vost_add_precompiled_headers(${ARG_NAME}): KIND must be LIBRARY or "
            "EXECUTABLE (got '${ARG_KIND}')")
    endif()
endfunction()

# vost_use_precompiled_headers(<precompiled headers target> <target>...)
function(vost_use_precompiled_headers precompiled)
    if(NOT VOST_PRECOMPILED_HEADERS)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${precompiled})
    endforeach()
endfunction()

# vost_precompile_headers_below()
#
# Gives every target built in the current folder and below the precompiled headers of its kind: a library the standard headers, an executable that links GoogleTest those and
# GoogleTest's, any other executable the standard headers. A target that chooses sanitizers of
# its own (a fuzzer, a component built with ASan) is left alone: no precompiled header of the
# build matches its flags.
function(vost_precompile_headers_below)
    if(NOT VOST_PRECOMPILED_HEADERS)
        return()
    endif()
    vost_add_precompiled_headers(NAME vost_library_headers KIND LIBRARY)
    vost_add_precompiled_headers(NAME vost_program_headers KIND EXECUTABLE)
    # A packager's build has no GoogleTest and no target that links it.
    find_package(GTest QUIET)
    if(GTest_FOUND)
        vost_add_precompiled_headers(NAME vost_test_headers KIND EXECUTABLE
            LIBS GTest::gtest GTest::gmock HEADERS <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    _vost_targets_below(${CMAKE_CURRENT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        _vost_precompiled_headers_of(${target} precompiled)
        if(precompiled)
            target_precompile_headers(${target} REUSE_FROM ${precompiled})
        endif()
    endforeach()
endfunction()

function(_vost_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _vost_targets_below(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The precompiled headers target for <target>, or nothing.
function(_vost_precompiled_headers_of target out)
    set(${out} "" PARENT_SCOPE)
    get_target_property(type ${target} TYPE)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(sources ${target} SOURCES)
    get_target_property(precompiled ${target} PRECOMPILE_HEADERS)
    if(options MATCHES "-fsanitize" OR NOT sources MATCHES "\\.cxx" OR precompiled)
        return()
    endif()
    if(type MATCHES "^(STATIC|SHARED|MODULE|OBJECT)_LIBRARY$")
        set(${out} vost_library_headers PARENT_SCOPE)
    elseif(type STREQUAL "EXECUTABLE")
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(libraries MATCHES "GTest::")
            set(${out} vost_test_headers PARENT_SCOPE)
        else()
            set(${out} vost_program_headers PARENT_SCOPE)
        endif()
    endif()
endfunction()
