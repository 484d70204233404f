#!/bin/bash
# InstallerTest.sh WINE_RUN SETUP_EXE VERSION
# The installer, run silently (/S) in a Wine prefix of its own, installs for the current user without asking for
# administrator rights: the program, its texts and the uninstaller in the user's program folder, a Start menu entry
# and an entry in Apps & features (the user's uninstall key), and the installed program runs. Its uninstaller, run
# silently, removes all of that and leaves the user's settings; with /REMOVESETTINGS it removes them too.
set -u
wine_run=$1
setup=$2
version=$3
. "$(dirname "$0")/Checks.sh"
trap '"$wine_run" --stop' EXIT

# A Windows program's output, without the CR of its line ends.
win() { "$wine_run" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# The host's path of a Windows path.
host_path() { win winepath -u "$1"; }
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
grep -q $'\r$' "$host_dir/README.txt" || fail "README.txt has no CR LF line ends"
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
