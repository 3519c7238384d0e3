#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks that the C++ files changed since BASE (default: the commit before HEAD) are formatted
# as .clang-format says, and names every one that is not. Files nobody touched are not read,
# so an old file's formatting never fails a new change. Without BASE in the history (a fresh
# shallow clone of one commit) there is nothing to compare with, and it says so.
#   check-format.sh [BASE]
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

base="${1:-HEAD~1}"
if ! git rev-parse --verify --quiet "$base^{commit}" >/dev/null; then
    echo "check-format: $base is not in this clone's history; nothing to compare with"
    exit 0
fi

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(git diff -z --name-only --diff-filter=ACMR "$base" -- '*.cxx' '*.hxx' '*.cpp' '*.h')

if [[ ${#files[@]} -eq 0 ]]; then
    echo "check-format: no C++ file changed since $base"
    exit 0
fi
clang-format --dry-run -Werror "${files[@]}"
echo "check-format: ${#files[@]} changed C++ file(s) formatted"
