#!/bin/bash
# The build's layer check refuses an include and a call against the arrows of
# its table, says where, and lets a tree that follows them pass.
#   layer_check_test.sh <check_layers.sh> <nm> <liblower.a> <libupper.a>
set -u
check=$1 nm=$2 lower=$3 upper=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect <what> <status> <pattern or -> <command...>: the status, and the
# pattern in what it said (- for none expected).
expect() {
  local what=$1 status=$2 pattern=$3
  shift 3
  local out code
  out=$("$@" 2>&1)
  code=$?
  if [ "$code" -ne "$status" ]; then
    echo "FAIL $what: exit $code, expected $status"$'\n'"$out"
    failures=$((failures + 1))
  elif [ "$pattern" != - ] && ! grep -qF -- "$pattern" <<<"$out"; then
    echo "FAIL $what: no \"$pattern\" in"$'\n'"$out"
    failures=$((failures + 1))
  elif [ "$pattern" = - ] && [ -n "$out" ]; then
    echo "FAIL $what: said"$'\n'"$out"
    failures=$((failures + 1))
  fi
}

# Two folders, upper over lower.
mkdir -p "$work/src/lower" "$work/src/upper"
printf '#pragma once\n' >"$work/src/lower/a.h"
printf '#include "lower/a.h"\n#include <vector>\n' >"$work/src/lower/good.cpp"
printf '#pragma once\n#include "lower/a.h"\n' >"$work/src/upper/b.h"
cat >"$work/includes.txt" <<TABLE
folder lower lower
folder upper upper
includes lower lower
includes upper upper lower
uses lower
uses upper lower
TABLE
expect "includes along the arrows" 0 - sh "$check" includes "$work/includes.txt" "$work/src"

printf '// a comment\n\n  #  include "upper/b.h"\n' >"$work/src/lower/bad.cpp"
printf '#include "nowhere/c.h"\n' >"$work/src/upper/stray.cpp"
expect "an include against the arrow" 1 \
  'lower/bad.cpp:3: error: lower may not include "upper/b.h": it belongs to upper, which lower may not use' \
  sh "$check" includes "$work/includes.txt" "$work/src"
expect "an include of no library" 1 \
  'upper/stray.cpp:1: error: upper may not include "nowhere/c.h": its folder belongs to no library' \
  sh "$check" includes "$work/includes.txt" "$work/src"

# The fixture's libraries: lower calls UpperValue() of upper.
tables() {
  printf 'archive lower %s\narchive upper %s\nuses lower\nuses upper lower\n' "$lower" "$upper"
  printf 'calls upper upper lower\n'
}
{ tables; echo "calls lower lower"; } >"$work/calls.txt"
expect "a call against the arrow" 1 \
  'lower(lower.cpp.o): error: lower calls UpperValue(), defined in upper, which lower may not use' \
  sh "$check" calls "$work/calls.txt" "$nm"
{ tables; echo "calls lower lower upper"; } >"$work/calls.txt"
expect "calls along the arrows" 0 - sh "$check" calls "$work/calls.txt" "$nm"

exit $((failures > 0))
