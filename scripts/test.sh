#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest: the plain build, then
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded number of runs.
#   --quick   only the plain build's tests
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
quick=no
[ "${1:-}" = "--quick" ] && quick=yes

bash "$top/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$jobs"
ctest --test-dir "$top/build" --output-on-failure -j"$jobs"
[ "$quick" = yes ] && exit 0

echo "== build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DPLUVO_SANITIZE=ON \
      -DPLUVO_BENCH=OFF >/dev/null
cmake --build "$top/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build-asan" --output-on-failure -j"$jobs"

if [ -f "$top/scripts/fuzz.sh" ]; then
  echo "== fuzz"
  bash "$top/scripts/fuzz.sh"
fi
