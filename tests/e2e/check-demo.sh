#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# scripts/run-workbench.sh without a terminal (standard input from /dev/null), on the binary
# already built: it must exit 0 and show the web search, the document search, the search link
# and the toggle.
#   check-demo.sh SOURCE_DIR WORKBENCH
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/demonstration-shows.sh"
output="$(TREVIK_WORKBENCH="$2" bash "$1/scripts/run-workbench.sh" < /dev/null)"
checkDemonstration "$output"
