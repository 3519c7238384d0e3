# SPDX-License-Identifier: Apache-2.0
#
# The Debian package of everything that installs: `cpack --preset release` (or
# `cpack -G DEB` in any build folder) writes trevik-workbench_<version>_<arch>.deb. Its
# dependencies on Debian's libraries are found by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trevik-workbench)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The trevik developers")
set(CPACK_PACKAGE_CONTACT "The trevik developers <trevik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "search add-on for an office suite, with a terminal workbench to try it")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "trevik adds a search toolbar and a search submenu to an office suite's document windows. "
    "This package holds the add-on, the host runtime it is written against (with its headers), "
    "and trevik-workbench, a stand-in office host at the terminal that loads the add-on.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The runtime is in the package itself: dpkg-shlibdeps is told where, so that it does not look
# for a package that provides it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${TREVIK_STAGE_PREFIX}/${CMAKE_INSTALL_LIBDIR})
# The workbench hands URLs to xdg-open unless told otherwise.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
