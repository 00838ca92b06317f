; The Windows installer: for the current user alone, no administrator
; rights, into the user's programs folder. The program keeps its settings,
; poems, history and log beside itself, so that folder has to be the user's.
; makensis -DVERSION=1.0.1 -DSTAGE=<folder> -DICON=<kindrest.ico> -DSIZE_KB=<n> -DOUTFILE=<setup.exe> kindrest.nsi

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define NAME "Kindrest"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Kindrest.exe"
!define MUI_UNCOMPONENTSPAGE_TEXT_TOP "Your settings, poems and break history stay unless you tick the box below."

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${NAME} installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Kindrest developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Kindrest developers"

Section "Kindrest"
  SetShellVarContext current
  ; An update: a copy that runs would keep its executable locked.
  nsExec::Exec 'taskkill /F /IM Kindrest.exe'
  SetOutPath "$INSTDIR"
  File "${STAGE}\Kindrest.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\copyright.txt"
  SetOutPath "$INSTDIR\translations"
  File "${STAGE}\translations\*.qm"
  ; The menu entry starts it in its own folder, where its log then goes.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\Kindrest.exe" "" "$INSTDIR\Kindrest.exe" 0
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Kindrest developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\Kindrest.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "un.Kindrest" UNPROGRAM
  SectionIn RO
  SetShellVarContext current
  ; A copy that runs holds its executable: it is ended (what it keeps is
  ; on disk already, written at each change and each minute).
  nsExec::Exec 'taskkill /F /IM Kindrest.exe'
  Sleep 500
  Delete "$INSTDIR\Kindrest.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\copyright.txt"
  Delete "$INSTDIR\translations\*.qm"
  RMDir "$INSTDIR\translations"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "${NAME}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only empty: what the user made stays.
  RMDir "$INSTDIR"
SectionEnd

Section /o "un.Remove my settings, poems and break history" UNDATA
  SetShellVarContext current
  Delete "$INSTDIR\HealthSetting.xml*"
  Delete "$INSTDIR\BreakRules.xml*"
  Delete "$INSTDIR\*.xml"
  Delete "$INSTDIR\*.xml.bak"
  Delete "$INSTDIR\History.sqlite*"
  Delete "$INSTDIR\Restwatch.log"
  Delete "$INSTDIR\kindrest.lock"
  Delete "$INSTDIR\.kindrest-tmp-*"
  RMDir "$INSTDIR"
  RMDir /r "$APPDATA\${NAME}"
SectionEnd
