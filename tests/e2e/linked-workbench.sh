#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The demonstration (check-demo.sh) with the workbench started through a symbolic link in a
# folder of its own, as from a folder on PATH: it must find its files beside where it really
# is, not beside the link.
#   linked-workbench.sh SOURCE_DIR WORKBENCH
set -euo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(realpath "$2")" "$work/bin/trevik-workbench"
bash "$(dirname "${BASH_SOURCE[0]}")/check-demo.sh" "$1" "$work/bin/trevik-workbench"
