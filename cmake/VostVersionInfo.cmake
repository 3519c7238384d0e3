# SPDX-License-Identifier: Apache-2.0
# The build identification a component reports (its VersionInfo record), written into a header
# when the build is configured.
#
# The time and date are the configure time, or with SOURCE_DATE_EPOCH set that moment (in UTC),
# so that two builds of the same sources give the same strings.
#
# Also a script, for checking that: cmake -DOUTPUT=<header> -DTEMPLATE=<header.in>
#   -DCODE_LINE=<ddd> -DMILESTONE=m<n> -DBUILD_NUMBER=<digits> -DOUTPUT_FOLDER=<name>
#   -P VostVersionInfo.cmake

# vost_write_version_info(<output> <template> <code line> <milestone> <build number>
#                         <output folder>)
#
# Stops the configuration with a message naming the value when one has the wrong form.
function(vost_write_version_info output template code_line milestone build_number output_folder)
    foreach(check IN ITEMS "code line;${code_line};^[0-9][0-9][0-9]$;three digits"
                           "milestone;${milestone};^m[0-9]+$;m and a number"
                           "build number;${build_number};^[0-9]+$;digits"
                           "output folder;${output_folder};^[A-Za-z0-9._-]+$;a folder name")
        list(GET check 0 what)
        list(GET check 1 value)
        list(GET check 2 form)
        list(GET check 3 expected)
        if(NOT value MATCHES "${form}")
            message(FATAL_ERROR "VersionInfo: the ${what} is '${value}', expected ${expected}")
        endif()
    endforeach()
    string(TIMESTAMP VOST_BUILD_TIME "%H:%M:%S" UTC)
    string(TIMESTAMP VOST_BUILD_DATE "%b %d %Y" UTC)
    set(VOST_CODE_LINE ${code_line})
    set(VOST_MILESTONE ${milestone})
    set(VOST_BUILD_NUMBER ${build_number})
    set(VOST_OUTPUT_FOLDER ${output_folder})
    configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    vost_write_version_info(${OUTPUT} ${TEMPLATE} ${CODE_LINE} ${MILESTONE} ${BUILD_NUMBER}
        ${OUTPUT_FOLDER})
endif()
