#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Every source file of the project names its licence in its first lines, so a file copied out
# of the tree still says under what terms it may be used.
#   check-licence-lines.sh SOURCE_DIR
set -euo pipefail

cd "$1"
tag="SPDX-License-Identifier: Apache-2.0"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files)
else
    mapfile -t files < <(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi

missing=()
for file in "${files[@]}"; do
    case "$file" in
    *.cxx | *.hxx | *.c | *.h | *.hxx.in | *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) ;;
    *) continue ;;
    esac
    [[ -f "$file" ]] || continue
    head -n 3 "$file" | grep -qF "$tag" || missing+=("$file")
done

if [[ ${#missing[@]} -gt 0 ]]; then
    echo "These files do not name their licence (\"$tag\") in their first three lines:"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "every source file names its licence"
