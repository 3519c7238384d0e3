#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the Debian package of a build with cpack, checks what it holds and what it depends
# on, unpacks it into a throw-away root with dpkg -x and runs the workbench from there on its
# demonstration (run-installed-demo.sh).
#   debian-package.sh BUILD_DIR
set -euo pipefail

build="$1"
here="$(dirname "${BASH_SOURCE[0]}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
packages=("$work"/package/trevik-workbench_*_*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f "${packages[0]}" ]]; then
    echo "cpack made no single trevik-workbench_<version>_<arch>.deb:"
    ls -l "$work/package"
    exit 1
fi
package="${packages[0]}"

contents="$(dpkg-deb -c "$package" | awk '{print $6}')"
for file in ./usr/bin/trevik-workbench \
    ./usr/share/trevik/addon/config/TrevikOptions.data.xml \
    ./usr/share/trevik/addon/toolbar/addon_Z7.xml ./usr/share/trevik/addon/images/toggle_16.png \
    ./usr/share/trevik/workbench/config/Setup.data.xml \
    ./usr/share/trevik/workbench/documents/welcome.txt ./usr/include/vost/Reference.hxx \
    ./usr/share/man/man1/trevik-workbench.1.gz; do
    if ! grep -qxF -- "$file" <<<"$contents"; then
        echo "the package does not hold $file; it holds:"
        echo "$contents"
        exit 1
    fi
done
# The libraries are below lib/, or lib/<multiarch>/ where the build was configured for /usr.
for library in 'libvostrt\.so' 'trevik/trevik\.so'; do
    if ! grep -qE "^\./usr/lib/(.*/)?$library\$" <<<"$contents"; then
        echo "the package does not hold the library $library; it holds:"
        echo "$contents"
        exit 1
    fi
done

# dpkg-shlibdeps found the Debian libraries the programs link.
depends="$(dpkg-deb -f "$package" Depends)"
for library in libc6 libstdc++6 libicu libxml2 libedit; do
    if ! grep -qF -- "$library" <<<"$depends"; then
        echo "the package's dependencies miss $library: $depends"
        exit 1
    fi
done

dpkg -x "$package" "$work/root"
bash "$here/run-installed-demo.sh" "$work/root/usr" "$build"
