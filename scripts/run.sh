#!/usr/bin/env bash
# Sets up, builds the program alone (no tests, no benchmarks) into
# build-program/ and runs its main job: the demo project, built into a CD
# folder and opened in the program window when a display is present.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build-program -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENVAR_TESTS=OFF -DQUENVAR_BENCH=OFF
cmake --build build-program -j"$(nproc)"
rm -rf build-program/demo
build-program/bin/Tovald demo build-program/demo
echo
echo "The CD folder is $(pwd)/build-program/demo/cd"
echo "Its menu for Windows PCs: $(pwd)/build-program/demo/cd/rnv.exe (autorun.inf starts it)"
echo "On this machine: build-program/bin/Files/rnv --cfg build-program/demo/cd/CFG (add --screenshot menu.bmp to render it to a picture)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening the demo project in the program window ..."
  exec build-program/bin/Tovald build-program/demo/demo.qvp
else
  echo "No display: the program window stays closed (build-program/bin/Tovald build-program/demo/demo.qvp opens it on a desktop)."
fi
