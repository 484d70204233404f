#!/bin/sh
# TestsRan.sh RUNNER PROGRAM [ARGUMENTS...]: runs a GoogleTest program through RUNNER (the build's Wine wrapper) and
# passes only when it exits 0 and says that it passed at least one test: a program that Wine could not load can exit
# 0 having printed nothing, and its discovery then finds no test to run.
output=$(mktemp) || exit 1
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1
status=$?
cat "$output"
[ "$status" = 0 ] || exit "$status"
if ! grep -q '^\[  PASSED  \] [1-9][0-9]* tests\?\.' "$output"; then
  echo "FAIL: $2 ran no test"
  exit 1
fi
