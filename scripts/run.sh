#!/usr/bin/env bash
# Sets up, builds, builds the system's data when it is missing or older than
# its sources, and starts Pluvo with the data folder as its working directory.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sources=${PLUVO_SOURCES:-$top/../shared/data}

bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target pluvo pluvo-data

stamp="$top/data/provenance.txt"
rebuild=no
if [ ! -f "$stamp" ] || [ ! -d "$top/resources" ]; then
  rebuild=yes
elif [ "$top/build/pluvo-data" -nt "$stamp" ]; then
  rebuild=yes
elif [ -d "$sources" ] && [ -n "$(find -L "$sources" -type f -newer "$stamp" -print -quit)" ]; then
  rebuild=yes
fi
if [ "$rebuild" = yes ]; then
  echo "Building the climate data into $top/data ..."
  "$top/build/pluvo-data" --sources "$sources" --data "$top/data" --resources "$top/resources"
fi

cd "$top/data"
exec "$top/build/pluvo"
