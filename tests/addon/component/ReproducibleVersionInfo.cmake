# SPDX-License-Identifier: Apache-2.0
# Writes the build identification twice at one fixed moment, as two reproducible builds do,
# and expects the same strings, which are that moment's in UTC; a value of the wrong form
# stops the generator with a message naming it.
set(epoch 1700000000) # 2023-11-14 22:13:20 UTC
set(expected_time "22:13:20")
set(expected_date "Nov 14 2023")

file(REMOVE_RECURSE ${WORK_DIR})
function(generate output)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
            ${CMAKE_COMMAND} -DOUTPUT=${output} -DTEMPLATE=${TEMPLATE} -DCODE_LINE=${ARGV1}
                -DMILESTONE=m7 -DBUILD_NUMBER=4711 -DOUTPUT_FOLDER=linux-x86_64 -P ${GENERATOR}
        RESULT_VARIABLE result ERROR_VARIABLE errors)
    set(result "${result}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

generate(${WORK_DIR}/first.hxx 100)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${errors}")
endif()
generate(${WORK_DIR}/second.hxx 100)
file(READ ${WORK_DIR}/first.hxx first)
file(READ ${WORK_DIR}/second.hxx second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two builds at one SOURCE_DATE_EPOCH differ:\n${first}\n---\n${second}")
endif()
foreach(line IN ITEMS "BUILD_TIME[] = \"${expected_time}\"" "BUILD_DATE[] = \"${expected_date}\""
                      "BUILD_CODE_LINE[] = \"100\"" "BUILD_MILESTONE[] = \"m7\""
                      "BUILD_NUMBER[] = \"4711\"" "BUILD_OUTPUT_FOLDER[] = \"linux-x86_64\"")
    string(FIND "${first}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected ${line} in:\n${first}")
    endif()
endforeach()

generate(${WORK_DIR}/bad.hxx 10)
if(result EQUAL 0 OR NOT errors MATCHES "the code line is '10', expected three digits")
    message(FATAL_ERROR "a two-digit code line was not refused by name: ${errors}")
endif()
