#!/bin/bash
# InstallerTest.sh WINE_RUN SETUP_EXE VERSION PROBE_EXE ZENTRIK_EXE README
# The installer, run silently (/S) in a Wine prefix of its own, installs for the current user without asking for
# administrator rights: the program (stripped), the player's read-me, the licence and the uninstaller in the user's
# program folder, a Start menu entry that starts in the user's Documents folder, and an entry in Apps & features (the
# user's uninstall key), and the installed program runs. The installer and the uninstaller show the program's icon,
# and their wizards, shown, are captioned with the program's name and no branding line. The uninstaller, run
# silently, removes all of that and leaves the user's settings; with /REMOVESETTINGS it removes them too.
set -u
# The wizards need a display: without one the test runs on a virtual display of its own.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
wine_run=$1
setup=$2
version=$3
probe=$4
program_built=$5
readme=$6
. "$(dirname "$0")/Checks.sh"
trap '"$wine_run" --stop' EXIT

# A Windows program's output, without the CR of its line ends.
win() { "$wine_run" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# The host's path of a Windows path.
host_path() { win winepath -u "$1"; }
# The Windows path of a host's path.
windows_path() { win winepath -w "$1"; }
has_key() { "$wine_run" reg query "$1" </dev/null >/dev/null 2>&1; }
# Waits, up to a minute, until a path is gone: the uninstaller goes on from a copy of itself after it has returned.
gone() {
  local deadline=$((SECONDS + 60))
  while [ -e "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrik'
settings_key='HKCU\Software\Tor`Vel\zentrik'
install_dir="$(win cmd /c echo %LOCALAPPDATA%)\\Programs\\Zentrik"
shortcut="$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs\\Zentrik.lnk"
host_dir=$(host_path "$install_dir")
host_shortcut=$(host_path "$shortcut")
if [ -z "$host_dir" ] || [ -z "$host_shortcut" ]; then
  echo "FAIL: the prefix's user folders are unknown"
  exit 1
fi
# What an earlier run may have left.
rm -rf "$host_dir" "$host_shortcut"
"$wine_run" reg delete "$uninstall_key" /f </dev/null >/dev/null 2>&1
"$wine_run" reg delete "$settings_key" /f </dev/null >/dev/null 2>&1

grep -aq 'level="asInvoker"' "$setup" || fail "the installer asks for more than the user's rights"

install() {
  "$wine_run" "$setup" /S </dev/null >/dev/null 2>&1 || fail "the silent install exits $?"
  for file in zentrik.exe README.txt LICENSE.txt uninstall.exe; do
    [ -f "$host_dir/$file" ] || fail "$file is not installed"
  done
  [ -f "$host_shortcut" ] || fail "no Start menu entry"
}

install
cmp -s <(with_crlf "$readme") "$host_dir/README.txt" ||
  fail "README.txt is not $readme with CR LF line ends"
[ "$(coff_symbols "$host_dir/zentrik.exe")" = 0 ] || fail "the installed zentrik.exe keeps its symbols"
# The shortcut (a shell link) leads to the program, whose path it holds in the system's code page, and shows the
# program's icon: its flags say it has an icon location, which is the program's path in UTF-16.
program="$install_dir\\zentrik.exe"
hex() { od -An -tx1 -v | tr -d ' \n'; }
link=$(hex <"$host_shortcut")
link_flags=$(od -An -tu1 -j20 -N1 "$host_shortcut" | tr -d ' ')
[[ $link == *"$(printf '%s' "$program" | hex)"* ]] || fail "the Start menu entry does not lead to $program"
{ ((link_flags & 0x40)) && [[ $link == *"$(printf '%s' "$program" | iconv -t UTF-16LE | hex)"* ]]; } ||
  fail "the Start menu entry does not show the program's icon"
entry=$(win reg query "$uninstall_key")
for value in "DisplayName    REG_SZ    Zentrik" "DisplayVersion    REG_SZ    $version" \
  "DisplayIcon    REG_SZ    $program,0" "UninstallString    REG_SZ    \"$install_dir\\uninstall.exe\""; do
  grep -qF "$value" <<<"$entry" || fail "the Apps & features entry lacks: $value"
done
has_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrik' && fail "an entry for every user"
[ "$(win "$program" --version)" = "zentrik $version" ] || fail "the installed program does not run"
# Started from the Start menu, the program's first Save As opens in the user's Documents, not among its files.
documents=$(win "$probe" documents)
folder=$(win "$probe" link-folder "$shortcut")
[ -n "$documents" ] && [ "$folder" = "$documents" ] ||
  fail "the Start menu entry starts in '$folder', not in the Documents folder '$documents'"

# The installer and the uninstaller show the program's icon, as Explorer and their windows show it.
icon=$(win "$probe" icon "$(windows_path "$program_built")")
[ -n "$icon" ] || fail "the program's icon cannot be read"
[ "$(win "$probe" icon "$(windows_path "$setup")")" = "$icon" ] || fail "the installer does not show the program's icon"
[ "$(win "$probe" icon "$install_dir\\uninstall.exe")" = "$icon" ] ||
  fail "the uninstaller does not show the program's icon"
# Their wizards, shown and cancelled: the program's name in the caption, nothing in the branding line.
for wizard in "$(windows_path "$setup")|Zentrik Setup" "$install_dir\\uninstall.exe|Zentrik Uninstall"; do
  shown=$(win "$probe" window "${wizard%%|*}")
  grep -qFx "caption: [${wizard#*|}]" <<<"$shown" || fail "the wizard shows: $shown"
  grep -qx 'branding: \[ *\]' <<<"$shown" || fail "the wizard has a branding line: $shown"
done

# The uninstaller leaves the settings the program wrote.
"$wine_run" reg add "$settings_key\\Config" /v KestroPath /d 'C:\mod' /f </dev/null >/dev/null 2>&1
"$wine_run" "$install_dir\\uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the silent uninstall exits $?"
gone "$host_dir" || fail "the program folder stays: $(ls "$host_dir")"
[ -e "$host_shortcut" ] && fail "the Start menu entry stays"
has_key "$uninstall_key" && fail "the Apps & features entry stays"
has_key "$settings_key\\Config" || fail "the settings went without being asked"

# Asked to, it removes them.
install
"$wine_run" "$install_dir\\uninstall.exe" /S /REMOVESETTINGS </dev/null >/dev/null 2>&1 || fail "uninstall exits $?"
gone "$host_dir" || fail "the program folder stays after the second uninstall"
has_key "$settings_key" && fail "the settings stay though asked to go"

passed "installed, run and uninstalled"
