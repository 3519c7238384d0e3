# SPDX-License-Identifier: Apache-2.0
# vost_require_arguments(<function> <keyword>...)
#
# For our functions that take keyword arguments: called after
# cmake_parse_arguments(PARSE_ARGV 0 ARG ...), it stops the configuration with a message
# naming the function (and the NAME it was given) on an unknown argument or when one of the
# keywords got no value.
function(vost_require_arguments function)
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${function}: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    foreach(keyword IN LISTS ARGN)
        if(NOT ARG_${keyword})
            message(FATAL_ERROR "${function}(${ARG_NAME}): ${keyword} is required")
        endif()
    endforeach()
endfunction()
