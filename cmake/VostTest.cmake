# SPDX-License-Identifier: Apache-2.0
# vost_add_test_suite(NAME <name> LABELS <area>... SOURCES <file>... [LIBS <target>...])
#
# Builds one GoogleTest executable for a suite and registers it with CTest as a single test.
# A suite is one process on purpose: state the runtime keeps per process, such as the global
# mutex, then behaves as it does inside a host.
#
# A suite is named after its folder below tests/, the slashes made underscores:
# tests/addon/dispatch holds addon_dispatch_tests, and a second process of that folder is
# addon_dispatch_<what>_tests. Its labels are on two axes. The layer (host, addon or workbench:
# the folder's first part) is added here, so `ctest -L workbench` runs the stand-in host's
# suites and nothing else; the suites of the whole program (e2e/, faults/) have none. The areas,
# given by LABELS, name what a suite covers across the layers (`ctest -L toolbar` runs the
# add-on's toolbar and the host's); they are the ones in VOST_TEST_AREAS. Every preset runs
# every suite, the ThreadSanitizer build included: code under test may start threads that its
# suite never names.
#
# The sanitizer options make any finding fatal and loud; they are inert in a build without
# the matching sanitizer. Speed goals belong in bench/, so the timeout only guards hangs.
set(VOST_TEST_LAYERS host addon workbench)
set(VOST_TEST_AREAS app component core dispatch documents e2e engines faults menu model options
    setup structure toolbar ui)

# vost_test_name_prefix(<variable>): the name every test of the current folder starts with.
function(vost_test_name_prefix variable)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" prefix "${folder}")
    set(${variable} ${prefix} PARENT_SCOPE)
endfunction()

# vost_test_mirrors_sources(<name> <source>...): a suite of a layer sits in the folder below
# tests/ that mirrors the source folder it covers, and each of its sources in a subfolder sits
# in the subfolder that mirrors one of that folder's (tests/workbench/services/ui/controls/ for
# workbench/services/ui/controls/).
function(vost_test_mirrors_sources name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" layer "${folder}")
    if(NOT layer IN_LIST VOST_TEST_LAYERS)
        return()
    endif()
    set(folders ${folder})
    foreach(source IN LISTS ARGN)
        get_filename_component(subfolder ${source} DIRECTORY)
        if(subfolder)
            list(APPEND folders ${folder}/${subfolder})
        endif()
    endforeach()
    foreach(mirrored IN LISTS folders)
        if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${mirrored})
            message(FATAL_ERROR "test suite ${name}: tests/${mirrored} mirrors no source folder "
                "(there is no ${mirrored})")
        endif()
    endforeach()
endfunction()

# vost_test_labels(<variable> <name> <area>...): checks that <name> follows its folder and the
# areas are known, and gives the labels: the folder's layer, then the areas.
function(vost_test_labels variable name)
    vost_test_name_prefix(prefix)
    if(NOT name MATCHES "^${prefix}(_[a-z0-9_]+)?_tests$")
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        message(FATAL_ERROR "test suite ${name}: a suite of tests/${folder} is named "
            "${prefix}_tests or ${prefix}_<what>_tests")
    endif()
    foreach(area IN LISTS ARGN)
        if(NOT area IN_LIST VOST_TEST_AREAS)
            message(FATAL_ERROR "test suite ${name}: '${area}' is no area (VOST_TEST_AREAS in "
                "cmake/VostTest.cmake: ${VOST_TEST_AREAS})")
        endif()
    endforeach()
    string(REGEX REPLACE "_.*" "" layer "${prefix}")
    set(labels ${ARGN})
    if(layer IN_LIST VOST_TEST_LAYERS)
        list(PREPEND labels ${layer})
    endif()
    set(${variable} "${labels}" PARENT_SCOPE)
endfunction()

function(vost_add_test_suite)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "LABELS;SOURCES;LIBS")

    vost_require_arguments(vost_add_test_suite NAME LABELS SOURCES)

    if(NOT TARGET GTest::gtest_main)
        find_package(GTest REQUIRED)
    endif()

    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)

    vost_test_labels(labels ${ARG_NAME} ${ARG_LABELS})
    vost_test_mirrors_sources(${ARG_NAME} ${ARG_SOURCES})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${labels}"
        TIMEOUT 600
        ENVIRONMENT
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
endfunction()
