#!/usr/bin/env bash
# Sets up, builds the program without tests or benchmarks into build-package/
# and makes the Debian package quenvar_<version>_<arch>.deb in the repository's
# folder. Install it with: sudo apt-get install ./quenvar_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUENVAR_TESTS=OFF -DQUENVAR_BENCH=OFF -DQUENVAR_FUZZ=OFF -DQUENVAR_SANITIZE=OFF
cmake --build build-package -j"$(nproc)"
rm -f quenvar_*.deb
(cd build-package && cpack -G DEB)
cp build-package/quenvar_*.deb .
ls -l quenvar_*.deb
