#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the build and the test run need, and does nothing when they
# are all present already, so every other script can call it unconditionally.
set -euo pipefail

# One package a line; append what a new part of the build needs.
PACKAGES=(
    cmake
    ninja-build
    g++
    clang
    lld
    libclang-rt-14-dev
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libicu-dev
    libxml2-dev
    libpng-dev
    libcurl4-openssl-dev
    pkg-config
    libedit-dev
    tmux
    clang-format
    dpkg-dev
    file
    python3
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$pkg")
    fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ "$(id -u)" -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
