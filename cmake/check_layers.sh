#!/bin/sh
# Checks the arrows between the libraries against the table that
# zarvo_layer_checks() writes (layers.txt in the build folder):
#
#   check_layers.sh includes <table> <source root>
#     every `#include "..."` of every file in a library's folders names a
#     header of that library or of one it may include from;
#   check_layers.sh calls <table> <nm>
#     every symbol a library leaves undefined, if one of the libraries
#     defines it, is defined by a library it may call.
#
# The table's lines: `folder <folder> <library>`, `includes <library>
# <folders...>`, `uses <library> <libraries...>`, `calls <library>
# <libraries...>`, `archive <library> <file>`. Exits 1 and says what goes
# against the arrows, file and line, when anything does.
set -eu

usage() {
  echo "usage: $0 includes <table> <source root> | calls <table> <nm>" >&2
  exit 2
}
[ $# -eq 3 ] || usage
mode=$1 table=$2
[ -r "$table" ] || { echo "$0: cannot read $table" >&2; exit 2; }

hint="The arrows are the USES of zarvo_layer() in each folder's CMakeLists.txt (ARCHITECTURE.md draws them)."

check_includes() {
  root=$1
  list=$(mktemp)
  trap 'rm -f "$list"' EXIT
  # One line per file to read: its library and its path under the root.
  awk '$1 == "folder" { print $2, $3 }' "$table" | while read -r folder library; do
    for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
      if [ -f "$file" ]; then printf '%s %s\n' "$library" "${file#"$root"/}"; fi
    done
  done >"$list"
  awk -v root="$root" -v hint="$hint" '
    FNR == NR {
      if ($1 == "folder") owner[$2] = $3
      else if ($1 == "includes") for (i = 3; i <= NF; i++) allowed[$2, $i] = 1
      else if ($1 == "uses") { uses[$2] = ""; for (i = 3; i <= NF; i++) uses[$2] = uses[$2] " " $i }
      next
    }
    {
      library = $1; file = $2; line = 0
      while ((getline text < (root "/" file)) > 0) {
        line++
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        header = text
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        folder = header
        if (!sub(/\/[^\/]*$/, "", folder)) folder = "."
        if ((library, folder) in allowed) continue
        if (folder in owner)
          why = "it belongs to " owner[folder] ", which " library " may not use (" library " uses:" uses[library] ")"
        else
          why = "its folder belongs to no library"
        printf "%s:%d: error: %s may not include \"%s\": %s\n", file, line, library, header, why
        bad++
      }
      close(root "/" file)
    }
    END {
      if (bad) { print hint; exit 1 }
    }' "$table" "$list"
}

check_calls() {
  nm=$1
  symbols=$(mktemp)
  trap 'rm -f "$symbols"' EXIT
  # `D <library> <symbol>` for what a library defines for all to use,
  # `U <library> <member> <symbol>` for what one of its objects needs.
  awk '$1 == "archive" { print $2, substr($0, index($0, $3)) }' "$table" | while read -r library file; do
    "$nm" -C "$file" | awk -v library="$library" '
      /^[^ ]*:$/ { member = substr($0, 1, length($0) - 1); next }
      /^[0-9A-Fa-f]+ [TDBRGS] / { sub(/^[0-9A-Fa-f]+ [A-Z] /, ""); print "D", library, $0; next }
      /^ +U / { sub(/^ +U /, ""); print "U", library, member, $0 }'
  done >"$symbols"
  awk -v hint="$hint" '
    FNR == NR {
      if ($1 == "calls") for (i = 3; i <= NF; i++) allowed[$2, $i] = 1
      else if ($1 == "uses") { uses[$2] = ""; for (i = 3; i <= NF; i++) uses[$2] = uses[$2] " " $i }
      next
    }
    $1 == "D" {
      symbol = $0
      sub(/^D [^ ]+ /, "", symbol)
      if (!((symbol, $2) in defines)) { defines[symbol, $2] = 1; owners[symbol] = owners[symbol] " " $2 }
      next
    }
    {
      needs[++n] = $0
    }
    END {
      for (i = 1; i <= n; i++) {
        split(needs[i], field, " ")
        library = field[2]; member = field[3]
        symbol = needs[i]
        sub(/^U [^ ]+ [^ ]+ /, "", symbol)
        if (!(symbol in owners)) continue  # the C library, SDL and the like
        count = split(owners[symbol], by, " ")
        ok = 0
        for (j = 1; j <= count; j++) if ((library, by[j]) in allowed) ok = 1
        if (ok || (library, symbol) in told) continue
        told[library, symbol] = 1
        printf "%s(%s): error: %s calls %s, defined in%s, which %s may not use (%s uses:%s)\n",
               library, member, library, symbol, owners[symbol], library, library, uses[library]
        bad++
      }
      if (bad) { print hint; exit 1 }
    }' "$table" "$symbols"
}

case $mode in
  includes) check_includes "$3" ;;
  calls) check_calls "$3" ;;
  *) usage ;;
esac
