#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# The URL handler of the workbench's demonstration: it tells which URL a browser would open
# instead of starting one.
echo "  (a browser would open $1)"
