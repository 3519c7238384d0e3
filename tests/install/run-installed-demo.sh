#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs an installed trevik-workbench on its demonstration as a person would: from a folder of
# no importance, on a fresh profile, without a terminal, with the build tree moved out of the
# way (and put back afterwards), so that nothing it finds can come from the build.
#   run-installed-demo.sh PREFIX BUILD_DIR
set -euo pipefail

prefix="$1"
build="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/demonstration-shows.sh"

work="$(mktemp -d)"
away="$build.out-of-the-way.$$"
mv "$build" "$away"
trap 'mv "$away" "$build"; rm -rf "$work"' EXIT
mkdir "$work/elsewhere"

data="$prefix/share/trevik/workbench"
status=0
output="$(cd "$work/elsewhere" && "$prefix/bin/trevik-workbench" --profile "$work/profile" \
    --url-handler "$data/show-url.sh" --script "$data/demo.commands" < /dev/null 2>&1)" ||
    status=$?
if [[ $status -ne 0 ]]; then
    echo "the installed workbench exited with $status"
    echo "$output"
    exit 1
fi
checkDemonstration "$output"
