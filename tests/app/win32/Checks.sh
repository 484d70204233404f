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
# A valid 40-byte record block for a time in milliseconds: kind 2, the checksum of bytes 4 to 39, the time.
block() {
  local ms=$1 b0 b1 b2 b3
  b0=$((ms & 255)) b1=$(((ms >> 8) & 255)) b2=$(((ms >> 16) & 255)) b3=$(((ms >> 24) & 255))
  printf "$(printf '\\%03o\\%03o\\000\\000\\%03o\\%03o\\%03o\\%03o' 2 $(((b0 + b1 + b2 + b3) & 255)) $b0 $b1 $b2 $b3)"
  head -c 32 /dev/zero
}
