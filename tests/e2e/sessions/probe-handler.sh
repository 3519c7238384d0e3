#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# The URL handler of the sessions about what a handler shows: what it does is the search term
# in its URL.
case "$1" in
*q=chatty*)
    echo "opening $1"
    echo "warning: no display, so no browser" >&2
    # A handler's output cannot retitle the terminal or ring its bell.
    printf 'title \033]2;taken over\007 end\n'
    ;;
*q=endless*)
    # Runs until whatever started it has ended.
    while kill -0 "$PPID" 2>/dev/null; do sleep 0.1; done
    ;;
*q=failing*)
    echo "no browser is installed" >&2
    exit 3
    ;;
esac
