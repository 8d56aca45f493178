#!/usr/bin/env bash
# Installs the Debian packages the project builds, runs, tests and benchmarks with; only the
# missing ones, so on a prepared machine this costs a dpkg query.
#   setup.sh          everything
#   setup.sh --run    only what building and running the program needs
set -euo pipefail

packages=(
  # building
  cmake ninja-build g++ pkg-config ccache qt6-base-dev libpng-dev zlib1g-dev libpcre2-dev libx11-dev
  # translations: Qt's CMake commands for them (LinguistTools), lupdate and lrelease
  qt6-tools-dev qt6-l10n-tools
  # building the icon's renderings
  librsvg2-bin
  # running: the fonts closest to the ones the window is drawn for, and Qt's own translations
  fonts-noto-core qt6-translations-l10n
)
[[ ${1:-} == --run ]] || packages+=(
  # testing: GoogleTest, a private D-Bus, a virtual X server, namespaces and other users
  # (unshare, setpriv), the formatter CI checks with, and git for the repositories --gitignore asks
  libgtest-dev libgmock-dev dbus-daemon xvfb xauth util-linux mount coreutils clang-format git
  # the file systems the file-system test makes on loop-mounted images and mounts, two through FUSE
  e2fsprogs xfsprogs btrfs-progs dosfstools fusefat exfatprogs exfat-fuse
  # input through the X server for the window's tests (XTest)
  libxtst-dev
  # the window as a screen reader finds it: the accessibility bus and its Python client
  at-spi2-core python3-gi gir1.2-atspi-2.0
  # the Windows sources' syntax check
  g++-mingw-w64-x86-64-posix
  # benchmarks: Google Benchmark and the peers and timers of bench/run.sh
  libbenchmark-dev ripgrep sd sed findutils python3 time
  # bench/responsiveness.sh: a window manager, input and screenshots under the virtual X server
  openbox xdotool x11-utils imagemagick bc
  # package-check.sh: the Debian package, the checks of its desktop entry, metainfo and manual page,
  # lintian, and the window on a Wayland compositor (with Qt's Wayland plugin) and on an X server
  dpkg-dev file desktop-file-utils appstream man-db lintian weston qt6-wayland
)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
