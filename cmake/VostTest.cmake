# SPDX-License-Identifier: Apache-2.0
# vost_add_test_suite(NAME <name> LABELS <label>... SOURCES <file>... [LIBS <target>...])
#
# Builds one GoogleTest executable for a suite and registers it with CTest as a single test.
# A suite is one process on purpose: state the runtime keeps per process, such as the global
# mutex, then behaves as it does inside a host.
#
# Labels name the subsystem the suite covers (model, options, menu, dispatch, ...) so that
# `ctest -L <label>` runs one area. Every preset runs every suite, the ThreadSanitizer build
# included: code under test may start threads that its suite never names.
#
# The sanitizer options make any finding fatal and loud; they are inert in a build without
# the matching sanitizer. Speed goals belong in bench/, so the timeout only guards hangs.
function(vost_add_test_suite)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "LABELS;SOURCES;LIBS")

    vost_require_arguments(vost_add_test_suite NAME LABELS SOURCES)

    if(NOT TARGET GTest::gtest_main)
        find_package(GTest REQUIRED)
    endif()

    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)

    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        TIMEOUT 600
        ENVIRONMENT
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
endfunction()
