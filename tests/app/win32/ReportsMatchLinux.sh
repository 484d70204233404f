#!/bin/bash
# ReportsMatchLinux.sh WINE_RUN ZENTRIK_EXE LINUX_ZENTRIK
# zentrik.exe under Wine and the Linux program write the report of one generated mod folder: the Windows one with
# CR LF line ends, the same otherwise. Under Wine a folder lists in the host's order where the Linux scan visits names
# in order, so the rows of each section are compared as sets and everything else exactly; the date and hour, taken a
# moment apart, only by their form. Also: the count on standard output and exit 0, a missing folder exits 1, a bad
# option exits 2 with the usage, and --help and /? print the Linux program's help (the program named as its users
# type it, not by the path it was started by) and exit 0.
set -u
wine_run=$1
exe=$2
linux=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/Checks.sh"

mod=$work/mod
records=$mod/system/records
mkdir -p "$records"
printf '// generated\nseta ks_name "Tester"\nseta sensitivity "5"\n' >"$mod/q3config.cfg"
i=0
for name in st1_ks_vq3 st1_ks_cpm q3ctf_very_long_name_pr_cpm_1 arena_mpr_vq3_0 canyon_loop_sp_vq3_5 \
  ravine_jump_msp_cpm_7 tower_mks_cpm Mixed_Case_ks_vq3 unknown_zz_vq3 gauntlet_pr_vq3_3 lab_mpr_cpm_6 \
  route_two_sp_cpm_2; do
  block $((i * 7919 + 1234)) >"$records/$name.rec"
  i=$((i + 1))
done
block 4242 >"$records/UPPER_KS_VQ3.REC"
printf 'damaged' >"$records/broken_ks_vq3.rec"
printf 'not a record' >"$records/notes.txt"

# The Linux program's report, with its own empty profile.
XDG_CONFIG_HOME=$work/config "$linux" --mod-folder "$mod" --report "$work/linux.txt" >"$work/linux.out" 2>&1 ||
  fail "the Linux program failed: $(cat "$work/linux.out")"

"$wine_run" "$exe" --mod-folder "Z:$mod" --report "Z:$work/windows.txt" >"$work/windows.out" 2>"$work/windows.err"
status=$?
[ $status = 0 ] || fail "zentrik.exe exited $status: $(cat "$work/windows.err")"
count=$(sed -n 's/^\([0-9]*\) records were saved into .*/\1/p' "$work/linux.out")
[ -n "$count" ] || fail "the Linux program printed: $(cat "$work/linux.out")"
grep -q "^$count records were saved into \"Z:$work/windows.txt\"" "$work/windows.out" ||
  fail "zentrik.exe printed: $(cat "$work/windows.out"), the Linux program $count records"

lines=$(wc -l <"$work/windows.txt")
crlf=$(grep -c $'\r$' "$work/windows.txt")
[ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] || fail "not every line of the Windows report ends in CR LF"
tr -d '\r' <"$work/windows.txt" >"$work/windows-lf.txt"

# Each report with its record lines sorted within their section and the date and hour made into their form.
normalise() {
  awk '
    /^Kestro Version : 1\.9 +Date : / {
      if ($0 ~ /Date : [0-9][0-9]\/[0-9][0-9]\/[0-9][0-9]\tHour : [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/)
        sub(/Date : .*/, "Date : MM/DD/YY\tHour : HH:MM:SS")
      print; next
    }
    / -> / && !/^MapName / { rows[++n] = $0; next }
    { if (n) { flush() } print }
    function flush(   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (rows[j] < rows[i]) { t = rows[i]; rows[i] = rows[j]; rows[j] = t }
      for (i = 1; i <= n; i++) print rows[i]
      n = 0
    }
    END { if (n) flush() }
  ' "$1"
}
normalise "$work/linux.txt" >"$work/linux.norm"
normalise "$work/windows-lf.txt" >"$work/windows.norm"
grep -q 'MM/DD/YY' "$work/linux.norm" || fail "the Linux report's date has another form"
cmp -s "$work/linux.norm" "$work/windows.norm" ||
  fail "the reports differ: $(diff "$work/linux.norm" "$work/windows.norm" | head -20)"
[ "$(tail -c 1 "$work/windows.txt")" = "=" ] || fail "the Windows report does not end with its last rule"

"$wine_run" "$exe" --mod-folder "Z:$work/missing" --report "Z:$work/none.txt" >/dev/null 2>"$work/missing.err"
status=$?
[ $status = 1 ] || fail "a missing folder exited $status"
grep -q 'does not exist or is not a folder' "$work/missing.err" || fail "a missing folder told: $(cat "$work/missing.err")"
[ -e "$work/none.txt" ] && fail "a missing folder wrote a report"

"$wine_run" "$exe" --no-such-option >/dev/null 2>"$work/bad.err"
status=$?
[ $status = 2 ] || fail "a bad option exited $status"
grep -q -- '--report' "$work/bad.err" || fail "a bad option did not show the usage: $(cat "$work/bad.err")"

XDG_CONFIG_HOME=$work/config "$linux" --help >"$work/linux-help.txt" 2>&1 || fail "the Linux program's --help failed"
for option in --help '/?'; do
  "$wine_run" "$exe" "$option" >"$work/help.txt" 2>"$work/help.err"
  status=$?
  [ $status = 0 ] || fail "$option exited $status: $(cat "$work/help.err")"
  tr -d '\r' <"$work/help.txt" | cmp -s - "$work/linux-help.txt" ||
    fail "$option printed: $(head -3 "$work/help.txt")"
done

passed "The reports match."
