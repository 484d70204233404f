#!/bin/bash
# ZipTest.sh WINE_RUN ZIP README LICENSE VERSION
# The portable zip holds exactly zentrik.exe, README.txt and LICENSE.txt at its top: the two texts are the sources'
# (the player's read-me and the licence) with CR LF line ends, and the program, unpacked, is stripped and runs.
set -u
wine_run=$1
zip=$(realpath "$2")
readme=$3
licence=$4
version=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/Checks.sh"

(cd "$work" && cmake -E tar xf "$zip") || fail "the zip does not unpack"
listed=$(cd "$work" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$listed" = "./LICENSE.txt ./README.txt ./zentrik.exe " ] || fail "the zip holds: $listed"
cmp -s <(with_crlf "$readme") "$work/README.txt" || fail "README.txt is not $readme with CR LF line ends"
cmp -s <(with_crlf "$licence") "$work/LICENSE.txt" || fail "LICENSE.txt is not LICENSE with CR LF line ends"
# A player's read-me: no build commands, Linux paths, benchmark figures or pictures.
if developers=$(grep -nE '(^|[[:space:]`])make |~/|/usr/|/home/|\.png|RATIO ' "$work/README.txt"); then
  fail "README.txt holds the developers' matter: $(head -3 <<<"$developers")"
fi
[ "$(coff_symbols "$work/zentrik.exe")" = 0 ] || fail "zentrik.exe keeps its symbols"
ran=$("$wine_run" "$work/zentrik.exe" --version </dev/null 2>/dev/null | tr -d '\r')
[ "$ran" = "zentrik $version" ] || fail "the unpacked program says: $ran"

passed "zip holds the program and its texts"
