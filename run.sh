#!/usr/bin/env bash
# Sets Rovagnolo up on Debian 12 and runs it:
#   bash run.sh play   installs what is missing, builds, and starts the game
#   bash run.sh test   installs what is missing, builds, and runs every test headless
#   bash run.sh test-fast  the same with the unit tests alone (ctest -L unit), in seconds
#   bash run.sh package  builds the Debian package (build-deb/rovagnolo_*.deb) and checks it
# Packages come from Debian only; apt-get runs as root, or through sudo.
# ROV_SANITIZE=ON builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev libqt6svg6 qt6-svg-dev zlib1g-dev kdegames-card-data-kf5 qt6-qpa-plugins libfluidsynth-dev fluidsynth libpulse-dev
  timgm6mb-soundfont fonts-dejavu-core xvfb xauth xdotool imagemagick x11-apps sox python3
  librsvg2-bin dpkg-dev lintian appstream desktop-file-utils man-db qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n pulseaudio pulseaudio-utils tesseract-ocr tesseract-ocr-ita locales openbox clang-format
  libsodium-dev libavahi-client-dev avahi-daemon dbus-daemon iproute2 nftables vde2
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher)

# apt-get as root, waiting while another apt (an unattended upgrade, a package
# manager) holds its lock, for ten minutes at most: apt-get update does not wait
# by itself, and a refused lock has changed nothing, so the command is tried again.
apt_lock_minutes=10
apt_get() {
  local as_root=() deadline=$((SECONDS + apt_lock_minutes * 60)) said=0 out
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  while ! out=$(DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -qq "$@" 2>&1); do
    if [[ $out != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
      printf '%s\n' "$out" >&2
      return 1
    fi
    ((said)) || echo "Another apt holds its lock; waiting for it (up to $apt_lock_minutes minutes)..."
    said=1
    sleep 5
  done
  [[ -z $out ]] || printf '%s\n' "$out"
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi
# The Italian locale, for the game in Italian and the test that reads it back.
if ! locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
  echo "Generating the it_IT.UTF-8 locale"
  as_root=()
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  "${as_root[@]}" sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen || echo 'it_IT.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null
fi

# One build or test job per core, but no more than the memory holds: a sanitized
# compile or link takes up to about 600 MB, so one job per free gigabyte.
mem_jobs=$(($(sed -n 's/^MemAvailable: *\([0-9]*\) kB/\1/p' /proc/meminfo) / (1024 * 1024)))
jobs=$(nproc)
((mem_jobs >= jobs)) || jobs=$((mem_jobs > 0 ? mem_jobs : 1))
case "${1:-play}" in
  play)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROV_TESTS=OFF -DROV_BENCH=OFF >/dev/null
    cmake --build build -j"$jobs"
    exec build/rovagnolo
    ;;
  test | test-fast)
    dir=build-test
    [[ ${ROV_SANITIZE:-OFF} == ON ]] && dir=build-sanitize
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DROV_WERROR=ON \
      -DROV_SANITIZE="${ROV_SANITIZE:-OFF}" >/dev/null
    cmake --build "$dir" -j"$jobs"
    export QT_QPA_PLATFORM=offscreen
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    chmod 700 "$XDG_RUNTIME_DIR"
    labels=()
    [[ $1 == test-fast ]] && labels=(-L '^unit$')
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" "${labels[@]}"
    ;;
  package)
    exec bash packaging/build-deb.sh build-deb
    ;;
  *)
    echo "usage: bash run.sh [play|test|test-fast|package]" >&2
    exit 2
    ;;
esac
