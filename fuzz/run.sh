#!/usr/bin/env bash
# Builds the fuzz targets of the readers in build-fuzz/ (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each one on its seed
# corpus fuzz/corpus/<target>; the inputs it finds go to build-fuzz/corpus/<target>.
#
#   fuzz/run.sh -runs=10000000          ten million inputs each
#   fuzz/run.sh -max_total_time=5       five seconds each
#   FUZZ_TARGETS="ribal ferox3" fuzz/run.sh -runs=1000
#
# Any argument is passed to every target. Stops at the first target that
# finds a crash, a hang or a sanitizer report (the input is saved as crash-*).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSEL_FUZZ_BUILD_DIR:-build-fuzz}
targets=${FUZZ_TARGETS:-"new_aavso old_aavso ferox3 ribal validation_list alias_list product_list legacy_records filter_string update_script magnitude_rules time_rules star_names"}

[ -f "$build/CMakeCache.txt" ] ||
    CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_FUZZ=ON -DTESSEL_TESTS=OFF
# shellcheck disable=SC2046
cmake --build "$build" -j2 --target $(printf 'fuzz_%s ' $targets)

# A smaller quarantine than AddressSanitizer's 256 MB keeps freed memory
# reused, which more than doubles the inputs per second; use-after-free is
# still caught for the memory of the last 16 MB freed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}

for target in $targets; do
    work="$build/corpus/$target"
    mkdir -p "$work"
    echo "== fuzz_$target"
    "$build/fuzz_$target" -max_len=16384 -timeout=10 -print_final_stats=1 -artifact_prefix="$build/" \
        "$@" "$work" "fuzz/corpus/$target"
done
