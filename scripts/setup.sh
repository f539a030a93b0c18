#!/usr/bin/env bash
# Installs what building and testing Halyard needs on Debian 12, and only
# what is missing. Runs apt-get as root, or through sudo for other users.
set -euo pipefail

packages=(
  cmake
  ninja-build
  g++
  make
  libgtest-dev
  qt6-base-dev
  fonts-liberation2 # "Arial" resolves to a face with Arial's metrics
  chromium          # the browser tests drive it headless
  nodejs
  fonts-font-awesome
  libjs-jquery
  pkg-config
  libharfbuzz-dev    # cuts the icon font to the icons a published page uses
  libwoff-dev        # and packs the cut font as WOFF2
  clang-16           # the sanitizer and fuzzing build
  libclang-rt-16-dev
  llvm-16            # its symbolizer names the frames of sanitizer reports
  libbenchmark-dev libpugixml-dev libexpat1-dev # the benchmarks and their comparisons
  pandoc poppler-utils # the help manual: its text, then the checks of its PDF
  xvfb xdotool xclip # `halyard edit` driven on a real X server by the tests
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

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

# Debian's nodejs comes without npm; other builds of nodejs bring their own.
if ! command -v npm >/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends npm
fi

# The browser tests' packages, exactly as the lock file names them.
e2e="$(dirname "$0")/../e2e"
if [ ! -d "$e2e/node_modules" ] || [ "$e2e/package-lock.json" -nt "$e2e/node_modules" ]; then
  npm ci --prefix "$e2e" --no-audit --no-fund
fi
