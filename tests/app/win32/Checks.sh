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
# The number of symbols in a Windows program's COFF symbol table: 0 once stripped.
coff_symbols() {
  local header
  header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j$((header + 16)) -N4 "$1" | tr -d ' '
}
# A source text's lines, each ended by CR LF, as the downloads hold it.
with_crlf() { sed 's/\r$//; s/$/\r/' "$1"; }
