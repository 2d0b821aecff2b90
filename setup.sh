#!/usr/bin/env bash
# Installs what Tessel needs, builds it, then runs it ("run") or its tests
# ("test"), or stops there ("build"), or builds and runs the fuzz targets of
# the readers ("fuzz", with libFuzzer options after it; see fuzz/run.sh).
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(build-essential cmake pkg-config libwxgtk3.2-dev libwxsqlite3-3.2-dev libsqlite3-dev
          gettext googletest libgtest-dev liberfa-dev xvfb xauth tzdata xdg-utils wx3.2-i18n python3
          hunspell hunspell-en-gb hunspell-en-us)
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
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

case "$mode" in
    build) ;;
    run) exec "$build/tessel" ;;
    test) ctest --test-dir "$build" --output-on-failure -j"$(nproc)" ;;
    *) echo "usage: $0 [build|run|test|fuzz [libFuzzer options]]" >&2; exit 2 ;;
esac
