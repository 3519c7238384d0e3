# SPDX-License-Identifier: Apache-2.0
# What a shared library of ours shows to the dynamic linker.
#
# Hidden visibility is not enough on its own: the standard library's headers mark their
# templates visible, so every library that instantiates one exports it too, and some of those
# instances are unique (STB_GNU_UNIQUE) symbols, which make the dynamic linker keep the
# library mapped after dlclose. A linker version script names what is exported and makes
# everything else local.

# vost_limit_exports(<target> <version script>)
#
# Links <target> with the version script, and again whenever the script changes.
function(vost_limit_exports target script)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# vost_add_component(NAME <name> SOURCES <file>... ENTRY_POINTS <symbol>... [LIBS <target>...])
#
# A component as the host loads it: a module for dlopen, compiled with hidden visibility, that
# exports exactly its extern "C" entry points and nothing else. The entry points are also
# given to the target as the property VOST_ENTRY_POINTS, for tests that check the exports.
function(vost_add_component)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "SOURCES;ENTRY_POINTS;LIBS")

    vost_require_arguments(vost_add_component NAME SOURCES ENTRY_POINTS)

    add_library(${ARG_NAME} MODULE ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
    set_target_properties(${ARG_NAME} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        VOST_ENTRY_POINTS "${ARG_ENTRY_POINTS}")

    list(JOIN ARG_ENTRY_POINTS ";\n        " entries)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.exports)
    # file(CONFIGURE) rewrites the script only when its text changes, so an unchanged list
    # does not relink the component.
    file(CONFIGURE OUTPUT ${script} CONTENT "{\n    global:\n        ${entries};\n    local:\n        *;\n};\n")
    vost_limit_exports(${ARG_NAME} ${script})
endfunction()
