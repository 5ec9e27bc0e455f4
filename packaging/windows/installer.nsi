; The installer of the Windows program: per user, into
; %LOCALAPPDATA%\Programs\BRIARWICK Supply Maker, with a Start-menu entry
; and an uninstaller. The user's saved supplies live in
; %APPDATA%\bwk-supply-maker and are never touched by either.
; makensis -DVERSION=... -DSOURCE=<portable folder> -DOUTFILE=<setup.exe>
; A 64-bit installer for the 64-bit program (and Wine without 32-bit support).
Target amd64-unicode
!include "MUI2.nsh"

Name "BRIARWICK Supply Maker ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\BRIARWICK Supply Maker"
InstallDirRegKey HKCU "Software\bwk-supply-maker" "InstallDir"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\bwk-supply-maker"
!define MUI_ICON "${SOURCE}\bwk-supply-maker.ico"
!define MUI_UNICON "${SOURCE}\bwk-supply-maker.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}\bwk-supply-maker.exe"
  File "${SOURCE}\bwk-supply-maker.ico"
  File "${SOURCE}\README-Windows.txt"
  SetOutPath "$INSTDIR\sample-data"
  File /r "${SOURCE}\sample-data\*.*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\BRIARWICK Supply Maker.lnk" "$INSTDIR\bwk-supply-maker.exe" "" \
      "$INSTDIR\bwk-supply-maker.exe" 0
  WriteRegStr HKCU "Software\bwk-supply-maker" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "BRIARWICK Supply Maker"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bwk-supply-maker.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes only what the installer put there: the user's data folder under
; %APPDATA% stays, and so does anything the user added to the program folder.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\BRIARWICK Supply Maker.lnk"
  Delete "$INSTDIR\bwk-supply-maker.exe"
  Delete "$INSTDIR\bwk-supply-maker.ico"
  Delete "$INSTDIR\README-Windows.txt"
  RMDir /r "$INSTDIR\sample-data"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\bwk-supply-maker"
SectionEnd
