#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# `cmake --install` of a build into a staging folder, then the installed workbench on its
# demonstration (run-installed-demo.sh).
#   installed-tree.sh BUILD_DIR
set -euo pipefail

build="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
bash "$here/run-installed-demo.sh" "$prefix" "$build"
