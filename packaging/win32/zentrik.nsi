; Zentrik's installer for Windows, built by makensis from cmake/WindowsPackages.cmake, which defines VERSION,
; PROGRAM (zentrik.exe), ICON (the program's icon file), README and LICENCE (the texts with CR LF line ends) and
; OUTFILE, and picks the target.
; It installs for the current user only, so it needs no administrator rights: the program folder under the user's
; local application data, a Start menu entry with the program's icon that starts in the user's Documents folder (where
; the first Save As then opens, not among the program's files), and an entry in Apps & features (the user's
; uninstall key). The uninstaller removes all of that; the user's settings (the registry key the program writes)
; stay unless the user says so, or passes /REMOVESETTINGS to a silent uninstall (/S). The wizard shows Zentrik's
; icon and name only.

Unicode true
; The downloads are named zentrik-<version>-<system>-setup.exe, which makensis would warn about.
!pragma warning disable 9000
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Zentrik"
!define PUBLISHER "Tor`Vel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The program keeps its settings under the company's key and the executable's name.
!define COMPANY_KEY "Software\${PUBLISHER}"
!define SETTINGS_KEY "${COMPANY_KEY}\zentrik"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

!define SETUP_CAPTION "${PRODUCT} Setup"
!define UNINSTALL_CAPTION "${PRODUCT} Uninstall"

Name "${PRODUCT}"
Caption "${SETUP_CAPTION}"
UninstallCaption "${UNINSTALL_CAPTION}"
BrandingText " "
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"

; Each page of the Modern UI appends its caption, a space, to the window's: each page sets the window's back.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zentrik.exe"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowCaption
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_INSTFILES
; The uninstaller goes on to a last page of its own, so that its finished state has no page caption either.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.ShowCaption
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function ShowCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${SETUP_CAPTION}"
FunctionEnd

Function un.ShowCaption
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${UNINSTALL_CAPTION}"
FunctionEnd

Section "Zentrik"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=zentrik.exe" "${PROGRAM}"
  File "/oname=README.txt" "${README}"
  File "/oname=LICENSE.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; A shortcut starts in the folder that is the output path when it is made.
  SetOutPath "$DOCUMENTS"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\zentrik.exe" "" "$INSTDIR\zentrik.exe" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zentrik.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\zentrik.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVESETTINGS" $1
  ${If} ${Errors}
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Also remove Zentrik's settings (the mod folder, the window's place and the column widths)?" \
      /SD IDNO IDYES remove
    Goto done
  ${EndIf}
  remove:
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "${COMPANY_KEY}"
  done:
SectionEnd
