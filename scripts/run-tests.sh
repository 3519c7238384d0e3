#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Configures, builds and tests each preset given (default: every preset: dev asan tsan release
# fuzz) and stops at the first failure. Every build runs every suite. JOBS limits the build's
# parallel jobs (default: one per processor).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup-deps.sh

if [[ $# -gt 0 ]]; then
    presets=("$@")
else
    presets=(dev asan tsan release fuzz)
fi

# JOBS=4 bash scripts/run-tests.sh keeps the build to four jobs on a shared or small machine.
jobs="${JOBS:-$(nproc)}"
passed_presets=()
tests_passed=0
tests_failed=0

summary() {
    echo "run-tests: ${tests_passed} passed, ${tests_failed} failed"
}

fail() {
    echo "run-tests: preset '$1' failed at $2 (presets passed: ${passed_presets[*]:-none})" >&2
    summary
    exit 1
}

# Adds the counts from ctest's closing line ("N% tests passed, F tests failed out of T").
count_results() {
    local line total failed
    line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)" ||
        return 0
    total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")"
    failed="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")"
    tests_passed=$((tests_passed + total - failed))
    tests_failed=$((tests_failed + failed))
}

log_dir="$(mktemp -d)"
trap 'rm -rf "$log_dir"' EXIT

for preset in "${presets[@]}"; do
    [[ "$preset" == "fuzz" ]] && continue # after the loop
    echo "==> [$preset] configure"
    cmake --preset "$preset" || fail "$preset" configure
    echo "==> [$preset] build"
    cmake --build --preset "$preset" -j "$jobs" || fail "$preset" build

    runner=()
    if [[ "$preset" == "tsan" ]]; then
        # Some kernels place mappings where TSan's shadow memory cannot cope (high mmap ASLR
        # entropy: "unexpected memory mapping"); without address randomization it always can.
        if setarch "$(uname -m)" -R true >/dev/null 2>&1; then
            runner=(setarch "$(uname -m)" -R)
        fi
    fi

    echo "==> [$preset] test"
    log="$log_dir/$preset.log"
    rc=0
    "${runner[@]}" ctest --preset "$preset" 2>&1 | tee "$log" || rc=$?
    count_results "$log"
    if [[ $rc -ne 0 ]]; then
        fail "$preset" test
    fi
    passed_presets+=("$preset")
done

# Fuzz targets: fuzz/<name>/ with a corpus/ folder builds fuzz_<name>, which runs briefly on
# that corpus (and on <name>.dict, if there is one). New inputs go to a scratch folder, so the
# corpus changes only by hand; a sanitizer report or a broken property stops the run, and the
# input that did it is kept in build/fuzz/artifacts/.
if [[ " ${presets[*]} " == *" fuzz "* ]]; then
    echo "==> [fuzz] configure"
    cmake --preset fuzz || fail fuzz configure
    mkdir -p build/fuzz/artifacts
    for corpus in fuzz/*/corpus; do
        [[ -d "$corpus" ]] || continue
        name="$(basename "$(dirname "$corpus")")"
        echo "==> [fuzz] fuzz_$name"
        cmake --build --preset fuzz -j "$jobs" --target "fuzz_$name" || fail fuzz "build fuzz_$name"
        dict=()
        [[ -f "fuzz/$name/$name.dict" ]] && dict=("-dict=fuzz/$name/$name.dict")
        mkdir -p "$log_dir/fuzz-$name"
        "build/fuzz/fuzz/$name/fuzz_$name" -max_total_time=20 "${dict[@]}" \
            -artifact_prefix=build/fuzz/artifacts/ "$log_dir/fuzz-$name" "$corpus" ||
            fail fuzz "fuzz_$name"
    done
    passed_presets+=(fuzz)
fi

echo "run-tests: all presets passed: ${passed_presets[*]}"
summary
