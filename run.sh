#!/usr/bin/env bash
# Sets Rovagnolo up on Debian 12 and runs it:
#   bash run.sh play   installs what is missing, builds, and starts the game
#   bash run.sh test   installs what is missing, builds, and runs every test headless
#   bash run.sh package  builds the Debian package (build-deb/rovagnolo_*.deb) and checks it
# Packages come from Debian only; apt-get runs as root, or through sudo.
# ROV_SANITIZE=ON builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev libqt6svg6 qt6-qpa-plugins libfluidsynth-dev fluidsynth libpulse-dev
  timgm6mb-soundfont fonts-dejavu-core xvfb xauth xdotool imagemagick x11-apps sox python3
  librsvg2-bin dpkg-dev lintian appstream desktop-file-utils man-db qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n pulseaudio pulseaudio-utils tesseract-ocr openbox clang-format
  libsodium-dev iproute2 nftables vde2)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "${1:-play}" in
  play)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROV_TESTS=OFF -DROV_BENCH=OFF >/dev/null
    cmake --build build -j"$jobs"
    exec build/rovagnolo
    ;;
  test)
    dir=build-test
    [[ ${ROV_SANITIZE:-OFF} == ON ]] && dir=build-sanitize
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROV_WERROR=ON \
      -DROV_SANITIZE="${ROV_SANITIZE:-OFF}" >/dev/null
    cmake --build "$dir" -j"$jobs"
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
    ;;
  package)
    exec bash packaging/build-deb.sh build-deb
    ;;
  *)
    echo "usage: bash run.sh [play|test|package]" >&2
    exit 2
    ;;
esac
