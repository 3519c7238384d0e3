# SPDX-License-Identifier: Apache-2.0
# What the workbench's demonstration must show, for every test that runs it (sourced):
#   checkDemonstration "$output"
# It fails, printing the output, unless the web search, the document search, the search link
# and the toggle are all there and no line reports an error.
checkDemonstration() {
    local output="$1"
    local expected
    for expected in \
        "(a browser would open https://duckduckgo.com/?q=lighthouse)" \
        "Try a few: Vienna, harbour, algorithm, [Kepler]." \
        "<[Kepler]|https://duckduckgo.com/?q=Kepler>" \
        "Search toolbar: (hidden)" \
        "[ ] ToggleTrevikBar" \
        "The workbench has closed every window and ended."; do
        if ! grep -qF -- "$expected" <<<"$output"; then
            echo "the demonstration does not show: $expected"
            echo "$output"
            return 1
        fi
    done
    if grep -q "^error:" <<<"$output"; then
        echo "the demonstration reports an error"
        echo "$output"
        return 1
    fi
}
