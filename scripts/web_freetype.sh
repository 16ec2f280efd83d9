#!/usr/bin/env bash
# FreeType for the web build: Debian's source package of it, compiled with
# Emscripten into build-web/freetype/ (headers in include/freetype2, the
# library in lib/libfreetype.a). Built once: a second run finds it there and
# does nothing, without the network.
#
# The source comes from the same mirrors as the machine's own Debian
# packages, with their deb lines read as deb-src lines, through a private
# apt state under build-web/freetype-src/: the machine's apt configuration
# and package lists stay as they are. apt checks the files against the
# signed index, dpkg-source checks them again against the .dsc and applies
# Debian's patches (its security fixes among them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${ZARVO_WEB_FREETYPE_ROOT:-$root/build-web/freetype}
work=$root/build-web/freetype-src

# What the library is built with. Change the recipe number with the options,
# so that a tree built the old way is built again.
recipe=2
options=(
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF
  # No library from outside: there is none for wasm here. (FreeType's own
  # gzip module then uses the inflate code it carries.)
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
)
# The modules the game's fonts (TrueType outlines, smoothed, light
# hinting) go through, and no others: the library registers only these, so
# the linker leaves the rest of it out of the wasm (some 190 KB). Glyphs
# come out as the desktop's FreeType draws them.
modules='FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )'
stamp="recipe $recipe: ${options[*]}; $(echo "$modules" | tr -s '\n ' ' ')"

if [ -f "$out/lib/libfreetype.a" ] && [ -f "$out/include/freetype2/ft2build.h" ] &&
  [ "$(cat "$out/.recipe" 2> /dev/null)" = "$stamp" ]; then
  exit 0
fi

# The machine's Debian archives as deb-src entries, in deb822 form. Only
# Debian's own archive layout (.../debian, .../debian-security) is taken:
# other vendors' repositories seldom publish sources.
debian_sources() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
           uri = ""; opts = ""; i = 2
           if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
           uri = $i; suite = $(i + 1); comps = ""
           for (j = i + 2; j <= NF && $j !~ /^#/; j++) comps = comps " " $j
           if (uri !~ /\/debian(-security)?\/?$/) next
           print "Types: deb-src"; print "URIs: " uri; print "Suites: " suite
           print "Components:" comps
           if (match(opts, /signed-by=[^] ]+/)) print "Signed-By: " substr(opts, RSTART + 10, RLENGTH - 10)
           print ""
         }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Stanzas are separated by blank lines; comments are dropped.
    awk 'function flush() {
           if (n > 0 && types ~ /(^|[ \t])deb([ \t]|$)/ && enabled !~ /^[ \t]*no/ &&
               uris ~ /\/debian(-security)?\/?([ \t]|$)/) {
             print "Types: deb-src"
             for (k = 1; k <= n; k++) print lines[k]
             print ""
           }
           n = 0; types = ""; uris = ""; enabled = ""
         }
         /^#/ { next }
         /^[ \t]*$/ { flush(); next }
         /^Types:/ { types = substr($0, 7); next }
         /^URIs:/ { uris = substr($0, 6) }
         /^Enabled:/ { enabled = substr($0, 9) }
         { lines[++n] = $0 }
         END { flush() }' "$f"
  done
}

fetch_source() {
  local apt_dir=$work/apt
  rm -rf "$apt_dir" "$work/download"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$work/download"
  debian_sources > "$apt_dir/parts/debian-src.sources"
  if ! grep -q '^URIs:' "$apt_dir/parts/debian-src.sources"; then
    echo "web_freetype: no Debian archive among the machine's apt sources" >&2
    exit 1
  fi
  local apt=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
    -o "Dir::State::Lists=$apt_dir/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o APT::Sandbox::User=root)
  "${apt[@]}" update > "$apt_dir/update.log" 2>&1 || {
    cat "$apt_dir/update.log" >&2
    exit 1
  }
  (cd "$work/download" && "${apt[@]}" source --download-only freetype > "$apt_dir/source.log" 2>&1) || {
    cat "$apt_dir/update.log" "$apt_dir/source.log" >&2
    exit 1
  }
  # The signed index vouched for the .dsc; the .dsc vouches for the rest.
  local dsc
  dsc=$(ls "$work"/download/freetype_*.dsc)
  (cd "$work/download" &&
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3 { print $1 "  " $3 }' \
      "$dsc" | sha256sum --quiet -c -)
  rm -rf "$work/source"
  dpkg-source -x "$dsc" "$work/source" > "$apt_dir/unpack.log" 2>&1 || {
    cat "$apt_dir/unpack.log" >&2
    exit 1
  }
  basename "$dsc" .dsc > "$work/source/.zarvo-version"
  rm -rf "$apt_dir"
}

[ -f "$work/source/.zarvo-version" ] || fetch_source
version=$(cat "$work/source/.zarvo-version")
echo "Building ${version} for wasm into $out"

printf '/* The modules the web build registers. */\n%s\n' "$modules" \
  > "$work/source/include/freetype/config/ftmodule.h"

launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)
rm -rf "$work/build" "$out"
emcmake cmake -S "$work/source" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$out" \
  "${options[@]}" "${launcher[@]}" > "$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" -j"$(nproc)" > "$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" > /dev/null
echo "$stamp" > "$out/.recipe"
echo "$version" > "$out/.version"
