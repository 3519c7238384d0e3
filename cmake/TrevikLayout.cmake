# SPDX-License-Identifier: Apache-2.0
#
# Where everything lives below a prefix, the one place that says so. An installed tree and the
# build tree's staging prefix (build/<preset>/stage) are laid out alike, and the programs find
# their files from where their executable is, so a built program and an installed one find
# them by the same rule and no source path is compiled into either.
#
#   bin/trevik-workbench                 the workbench
#   lib/libvostrt.so                     the host's runtime
#   lib/trevik/trevik.so                 the add-on, in a folder of its own
#   share/trevik/addon/                  the add-on's data: configuration, toolbars, images, ...
#   share/trevik/workbench/              the stand-in host's data: configuration, program
#                                        settings, documents, the demonstration
#   include/vost/                        the host contract, for people writing components
#
# bin, lib, share and include are GNUInstallDirs' choice (lib may be lib/<multiarch>).
include(GNUInstallDirs)

foreach(_trevik_dir IN ITEMS BINDIR LIBDIR DATADIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${_trevik_dir}}")
        message(FATAL_ERROR "CMAKE_INSTALL_${_trevik_dir} must be relative to the prefix (got "
            "'${CMAKE_INSTALL_${_trevik_dir}}'): the programs find their files from the prefix")
    endif()
endforeach()

set(TREVIK_STAGE_PREFIX ${PROJECT_BINARY_DIR}/stage)
set(TREVIK_ADDON_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR}/trevik)
set(TREVIK_ADDON_DATA_DIR ${CMAKE_INSTALL_DATADIR}/trevik/addon)
set(TREVIK_HOST_DATA_DIR ${CMAKE_INSTALL_DATADIR}/trevik/workbench)

# trevik_place_target(<target> <destination>)
#
# Builds <target> into the staging prefix at <destination> and installs it at the same place
# below the install prefix. It finds our libraries relative to itself ($ORIGIN), the same in
# the build tree and installed, so installing copies it unchanged.
function(trevik_place_target target destination)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(output_kind RUNTIME_OUTPUT_DIRECTORY)
    else()
        set(output_kind LIBRARY_OUTPUT_DIRECTORY)
    endif()
    file(RELATIVE_PATH to_libraries /${destination} /${CMAKE_INSTALL_LIBDIR})
    string(REGEX REPLACE "/$" "" to_libraries "${to_libraries}")
    set(rpath "$ORIGIN")
    if(to_libraries)
        string(APPEND rpath "/${to_libraries}")
    endif()
    set_target_properties(${target} PROPERTIES
        ${output_kind} ${TREVIK_STAGE_PREFIX}/${destination}
        INSTALL_RPATH "${rpath}"
        BUILD_WITH_INSTALL_RPATH ON)
    install(TARGETS ${target} RUNTIME DESTINATION ${destination} LIBRARY DESTINATION ${destination})
endfunction()

# trevik_place_directory(<source folder> <destination>)
#
# The folder's contents at <destination>: in the staging prefix as a link to the source folder
# (an edited file is seen without building), installed as a copy (scripts stay executable).
function(trevik_place_directory source destination)
    get_filename_component(parent ${TREVIK_STAGE_PREFIX}/${destination} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${TREVIK_STAGE_PREFIX}/${destination} SYMBOLIC)
    install(DIRECTORY ${source}/ DESTINATION ${destination} USE_SOURCE_PERMISSIONS)
endfunction()

# The relative layout, for InstallLayout in the stand-in host's core.
configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallPaths.hxx.in
    ${PROJECT_BINARY_DIR}/generated/InstallPaths.hxx @ONLY)
