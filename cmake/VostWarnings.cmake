# SPDX-License-Identifier: Apache-2.0
# The warnings every target of ours is compiled with.
#
# Set at directory level so every target inherits them without opting in. Imported libraries
# (GTest, benchmark, ICU, libxml2) are not compiled here and their headers come in as system
# headers, so only our own code is held to them. The presets turn warnings into errors
# (CMAKE_COMPILE_WARNING_AS_ERROR); a plain `cmake` build by a user with a newer compiler
# reports a new warning without failing.
#
# Beyond the usual set: a local that hides another name (-Wshadow), a value that may not fit
# the type it is stored in or changes sign on the way (-Wconversion, -Wsign-conversion), a cast
# that does not say which conversion it means (-Wold-style-cast), and a class with virtual
# functions that can be deleted through its base without running the derived destructor
# (-Wnon-virtual-dtor).
add_compile_options(-Wall -Wextra -Wpedantic
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor)
