#!/usr/bin/env bash
# Builds the help manual, BUILD/lib/libhalyard.pdf, the file that the
# property sheet's Help button opens beside the module:
#   1. pictures of published menus, taken in headless Chromium from pages
#      that the halyard program publishes, and of the bar as the design
#      surface draws it (halyard preview);
#   2. grabs of the real property sheet, dialogs and colour popup, made by
#      the halyard_manual_grabs program on the offscreen platform;
#   3. the chapters in docs/manual/ turned into one HTML page by pandoc,
#      with the module's version on the title page;
#   4. that page printed to an A4 PDF by Chromium, with an outline, links and
#      page numbers in the contents.
# The README's two pictures in docs/images/ are copied from the same set.
#
#   scripts/build_manual.sh [BUILD]     (BUILD is "build" unless given)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
out="$build/manual"
images="$out/images"
halyard="$build/bin/halyard"
grabs="$build/bin/halyard_manual_grabs"

for tool in pandoc pdfinfo node; do
  command -v "$tool" >/dev/null || { echo "build_manual: $tool is missing; run scripts/setup.sh" >&2; exit 1; }
done
for program in "$halyard" "$grabs"; do
  [ -x "$program" ] || { echo "build_manual: $program is missing; build it first" >&2; exit 1; }
done

rm -rf "$out"
mkdir -p "$images"

echo "manual: pictures of published menus and of the design surface"
HALYARD_BUILD="$build" node "$repo/e2e/manual/menu_pictures.mjs" "$images"

echo "manual: the property sheet and its dialogs"
# The grabs never touch the user's own settings (address history, last
# opened folder): they run with a home of their own.
# The offscreen screen is large enough for every window and its pop-ups,
# at twice the pixel density, so that the pictures print sharp.
grab_home="$out/grab-home"
mkdir -p "$grab_home/run"
chmod 700 "$grab_home/run"
cat >"$out/screen.json" <<'SCREEN'
{"screens": [{"name": "manual", "x": 0, "y": 0, "width": 2400, "height": 1800,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]}
SCREEN
HOME="$grab_home" XDG_CONFIG_HOME="$grab_home/.config" XDG_RUNTIME_DIR="$grab_home/run" \
  QT_QPA_PLATFORM="offscreen:configfile=$out/screen.json" \
  "$grabs" "$images" "$repo/docs/manual/site.xml"

echo "manual: the text"
module_version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
"$halyard" new --force "$out/default.hmenu" >/dev/null
interface_version="$("$halyard" info --json "$out/default.hmenu" | sed -n 's/^ *"interfaceVersion": *\([0-9]*\).*/\1/p')"
cp "$repo/docs/manual/manual.css" "$out/"
pandoc "$repo"/docs/manual/[0-9][0-9]-*.md \
  --from markdown --to html5 --standalone \
  --template "$repo/docs/manual/template.html" \
  --metadata-file "$repo/docs/manual/manual.yaml" \
  --metadata module-version="$module_version" \
  --metadata interface-version="$interface_version" \
  --toc --toc-depth=2 --number-sections --columns=400 \
  --css manual.css \
  --output "$out/manual.html"

echo "manual: printing"
mkdir -p "$build/lib"
node "$repo/e2e/manual/print_manual.mjs" "$out/manual.html" "$build/lib/libhalyard.pdf"

mkdir -p "$repo/docs/images"
cp "$images/menu-open-down.png" "$repo/docs/images/menu-open.png"
cp "$images/sheet-general.png" "$repo/docs/images/property-sheet.png"
echo "manual: wrote $build/lib/libhalyard.pdf ($(pdfinfo "$build/lib/libhalyard.pdf" | sed -n 's/^Pages: *//p') pages)"
