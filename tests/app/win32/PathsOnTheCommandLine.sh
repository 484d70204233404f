#!/bin/bash
# PathsOnTheCommandLine.sh WINE_RUN ZENTRIK_EXE
# zentrik.exe's --report and --mod-folder under Wine with the paths that Windows reads in ways of its own: names in
# code page 932 whose second bytes are the backslash's, folders longer than MAX_PATH, device names and a missing drive.
# Each report is saved where it was asked to go, or refused with the system's reason or a plain one, and never said
# to be saved when it was not.
set -u
wine_run=$1
exe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/Checks.sh"

# Runs zentrik.exe with the arguments given; its status, standard output and error in $status, $out and $err.
run() {
  $wine_run "$exe" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(tr -d '\r' <"$work/out")
  err=$(tr -d '\r' <"$work/err")
}
# The same in Wine's Japanese locale, whose ANSI code page is 932, with the host's names in UTF-8: Wine takes the code
# page from the locale's name, and the C library knows the name as a copy of the host's own UTF-8 locale.
mkdir -p "$work/locales"
cp -r /usr/lib/locale/C.utf8 "$work/locales/ja_JP.UTF-8"
run_932() {
  local wine_run="env LOCPATH=$work/locales LC_ALL=ja_JP.UTF-8 $wine_run"
  run "$@"
}

# A new folder whose host path is N characters long: folder_of N.
folder_of() {
  local folder=$work/d$1 left
  while [ ${#folder} -lt $1 ]; do
    # A separator and a name of up to 100 characters, never leaving room for a separator alone.
    left=$(($1 - ${#folder} - 1))
    [ $left -gt 100 ] && left=$((left - 100 < 2 ? 98 : 100))
    folder=$folder/$(printf "%0${left}d" 0)
  done
  mkdir -p "$folder"
  echo "$folder"
}

mod=$work/mod
mkdir -p "$mod/system/records"
block 1234 >"$mod/system/records/st1_ks_vq3.rec"

# In code page 932 表 is 0x95 0x5C and ソ 0x83 0x5C: zentrik.exe is given them so by Wine.
mod932=$work/mod932
mkdir -p "$mod932/system/records"
block 1234 >"$mod932/system/records/st1_ks_vq3.rec"
block 4321 >"$mod932/system/records/表示_pr_cpm_3.rec"
for name in 表.txt ソ.txt ソNUL.txt; do
  run_932 --mod-folder "Z:$mod932" --report "Z:$work/$name"
  [ $status = 0 ] || fail "$name exited $status: $(iconv -f CP932 <<<"$err")"
  [[ $out == "2 records were saved into "* ]] || fail "$name printed: $(iconv -f CP932 <<<"$out")"
  grep -q '^MapName' "$work/$name" 2>/dev/null || fail "$name was not written (the folder holds: $(ls "$work"))"
done

# A mod folder of 329 characters, and a report beside it.
long=$(folder_of 327)
mkdir -p "$long/system/records"
block 1234 >"$long/system/records/st1_ks_vq3.rec"
[ ${#long} = 327 ] || fail "the long folder is ${#long} characters on the host, not 327"
run --mod-folder "Z:$long" --report "Z:$work/long.txt"
[ $status = 0 ] && [[ $out == "1 records were saved into "* ]] || fail "a long mod folder: $status, $out$err"

# Folders of 245 and 246 characters (with "Z:"), and their separator: the longest that leaves room for the system's
# temporary name, where a report is saved twice over, and one too long, where it is refused alike twice and nothing is
# left behind.
fits=$(folder_of 243)
for save in 1 2; do
  run --mod-folder "Z:$mod" --report "Z:$fits/Records.txt"
  [ $status = 0 ] && [[ $out == "1 records were saved into "* ]] || fail "save $save in a 245-character folder: $out$err"
done
[ "$(ls -A "$fits")" = Records.txt ] || fail "the 245-character folder holds: $(ls -A "$fits")"
deep=$(folder_of 244)
for save in 1 2; do
  run --mod-folder "Z:$mod" --report "Z:$deep/Records.txt"
  [ $status = 1 ] || fail "save $save in a 246-character folder exited $status: $out"
  [[ $err == *'Records.txt" -> '* ]] && [[ $err != *saved* ]] || fail "save $save in a 246-character folder told: $err"
done
[ -z "$(ls -A "$deep")" ] || fail "the 246-character folder holds: $(ls -A "$deep")"

# Device names are refused; the null device takes the report.
for device in COM1.txt AUX lpt1 PRN.log CONIN\$ com9.txt; do
  run --mod-folder "Z:$mod" --report "Z:$work/$device"
  [ $status = 1 ] && [[ $err == *"the name is a device, not a file"* ]] || fail "$device: $status, $out$err"
done
run --mod-folder "Z:$mod" --report NUL
[ $status = 0 ] && [[ $out == "1 records were saved into \"NUL\"" ]] || fail "NUL: $status, $out$err"

# A drive that is not there: the path is not found.
run --mod-folder "Z:$mod" --report 'Q:\r.txt'
[ $status = 1 ] || fail "a missing drive exited $status: $out"
[[ ${err,,} != *"directory name"* ]] && [[ $err == *'"Q:\r.txt" -> '* ]] || fail "a missing drive told: $err"

passed "Every path is saved or refused as it should be."
