# Sourced by the scripts of this folder: fail MESSAGE counts a failed check and goes on; passed MESSAGE ends the
# script, with MESSAGE when every check held, and with the count of failures otherwise.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
passed() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$*"
  exit 0
}
