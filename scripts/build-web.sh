#!/usr/bin/env bash
# Builds the web edition, one self-contained page, and puts it beside the
# other downloads as build-web/package/vendrel-<version>.html: open it from
# disk, mail it, or put it on a share; it needs no server and no network.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)" --target vendrel_web
version=$(sed -nE 's/^project\(Vendrel VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
mkdir -p build-web/package
cp build-web/ui/web/vendrel.html "build-web/package/vendrel-$version.html"
ls -l "$PWD/build-web/package/vendrel-$version.html"
