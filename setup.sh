#!/usr/bin/env bash
# Installs what Tessel needs, builds it, then runs it ("run") or its tests
# ("test"), or stops there ("build"), or builds and runs the fuzz targets of
# the readers ("fuzz", with libFuzzer options after it; see fuzz/run.sh), or
# builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the tests there ("sanitize"; "sanitize core" for the display-free
# tests only), failing on the first report.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(build-essential cmake pkg-config libwxgtk3.2-dev libwxsqlite3-3.2-dev libsqlite3-dev
          gettext googletest libgtest-dev liberfa-dev xvfb xauth tzdata xdg-utils wx3.2-i18n python3
          hunspell hunspell-en-gb hunspell-en-us
          desktop-file-utils appstream xdotool x11-utils dpkg-dev lintian)
[ "$mode" = fuzz ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$mode" = fuzz ] && exec fuzz/run.sh "${@:2}"

build=${TESSEL_BUILD_DIR:-build}
options=()
if [ "$mode" = sanitize ]; then
    build=${TESSEL_BUILD_DIR:-build-asan}
    options=(-DTESSEL_SANITIZE=ON)
    # Any report fails the program it comes from (the build runs the test
    # programs too, to list their tests). Leaks are reported as well; the
    # suppressions name only leaks of the libraries below the program.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
fi
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
if [ "$mode" = sanitize ] && [ "${2:-}" = core ]; then
    cmake --build "$build" -j"$(nproc)" --target tessel_core_tests
else
    cmake --build "$build" -j"$(nproc)"
fi

case "$mode" in
    build) ;;
    run) exec "$build/tessel" ;;
    test) ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ;;
    sanitize)
        if [ "${2:-}" = core ]; then
            ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E '^tessel_ui_tests$'
        else
            ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
        fi ;;
    *) echo "usage: $0 [build|run|test|sanitize [core]|fuzz [libFuzzer options]]" >&2; exit 2 ;;
esac
