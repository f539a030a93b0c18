#!/usr/bin/env bash
# Installs what building Halyard needs on Debian 12, and only what is
# missing. Runs apt-get as root, or through sudo for other users.
#
#   scripts/setup.sh           what `make demo` needs: the compiler, Qt, the
#                              font tools the program publishes with, the
#                              scripts' minifier, and the fonts and script
#                              the demo's page uses
#   scripts/setup.sh --test    that, and what the tests need: GoogleTest,
#                              clang for the sanitizer and fuzzing build,
#                              Chromium, Firefox ESR, WebKitGTK's driver,
#                              Node and the browser tests' packages, an X
#                              server and its tools
#   scripts/setup.sh --bench   the demo's, Google Benchmark and pugixml, the
#                              reader the site reader is compared with
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  make
  qt6-base-dev
  fonts-liberation2 # "Arial" resolves to a face with Arial's metrics
  fonts-font-awesome
  libjs-jquery
  pkg-config
  libharfbuzz-dev    # cuts the icon font to the icons a published page uses
  libwoff-dev        # and packs the cut font as WOFF2
  esbuild            # minifies the page's two script files the module carries
)
tests=false
case "${1:-}" in
  "") ;;
  --test)
    tests=true
    packages+=(
      libgtest-dev
      qt6-base-private-dev # switches Qt's accessibility on in the screen-reader tests
      clang-16           # the sanitizer and fuzzing build
      libclang-rt-16-dev
      llvm-16            # its symbolizer names the frames of sanitizer reports
      chromium           # the browser tests drive it headless
      firefox-esr        # and Firefox, through WebDriver BiDi
      webkit2gtk-driver  # and WebKit: its WebDriver and MiniBrowser, under Xvfb
      nodejs
      xvfb xdotool xclip # `halyard edit` driven on a real X server by the tests
      libx11-dev         # a clipboard owner that never answers, for the paste tests
      pandoc poppler-utils # the help manual: its text, then the checks of its PDF
      qt6-base-private-dev # switches Qt's accessibility on for the screen-reader tests
      at-spi2-core python3-pyatspi dbus-x11 # the sheet read over the AT-SPI bus, as a screen reader does
    )
    ;;
  --bench)
    packages+=(libbenchmark-dev libpugixml-dev python3)
    ;;
  *)
    echo "usage: scripts/setup.sh [--test | --bench]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
# Debian's nodejs comes without npm; other builds of nodejs bring their own.
if $tests && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' packages, exactly as the lock file names them.
if $tests; then
  e2e="$(dirname "$0")/../e2e"
  if [ ! -d "$e2e/node_modules" ] || [ "$e2e/package-lock.json" -nt "$e2e/node_modules" ]; then
    npm ci --prefix "$e2e" --no-audit --no-fund
  fi
fi
