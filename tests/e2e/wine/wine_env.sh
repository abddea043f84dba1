# shellcheck shell=bash
# Wine set-up shared by the Windows end-to-end suite, the Windows benchmarks and the Windows run
# command (sourced, not run). Sourcing it exports a quiet Wine with its prefix inside the build
# tree; the functions need the repository's root as the current directory.
#
#   prepare_wine_prefix [test|desktop|plain-fonts]
#                         creates the prefix when missing and applies the settings below, once;
#                         "test" (the default) is for a private X server, "desktop" leaves the
#                         windows to the user's window manager, "plain-fonts" is "test" without
#                         the font replacements, as a system that is not Chinese has it
#   set_screen_scale DPI  gives the prefix's screen DPI dots per inch (96 is 100 %, 144 is 150 %),
#                         once; Wine takes the value when its server starts anew
#   wait_wineserver       waits until the prefix's server (if any) has ended by itself
#   start_wineserver      starts the server with a short persistence: it ends 2 s after the last
#                         program, so nothing stays behind, and programs start fast meanwhile
#
# Settings: on a private X server without a window manager, windows are not handed to one
# (Managed=N), so that destroying a window does not wait for it; and the Chinese texts are drawn
# with a CJK font: the default GUI font's faces and "微软雅黑" are replaced by WenQuanYi Micro Hei.

export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine-prefix}"
export WINEDEBUG=-all
export WINEARCH=win64

wine_settings_reg() {
  local managed=$1 replacements=$2 face
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="%s"\r\n\r\n' "$managed"
  [ "$replacements" = yes ] || return 0
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for face in "微软雅黑" "Microsoft YaHei" "SimSun" "宋体" "MS Shell Dlg" "MS Shell Dlg 2"; do
    printf '"%s"="WenQuanYi Micro Hei"\r\n' "$face"
  done
}

prepare_wine_prefix() {
  local stamp="$WINEPREFIX/.pindrel-settings" managed=N replacements=yes settings
  [ "${1:-test}" = desktop ] && managed=Y
  [ "${1:-test}" = plain-fonts ] && replacements=no
  mkdir -p "$(dirname "$WINEPREFIX")"
  settings=$(wine_settings_reg "$managed" "$replacements" | sha256sum | cut -d' ' -f1)
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "wine: creating the prefix $WINEPREFIX"
      WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    fi
    if [ "$(cat "$stamp" 2>/dev/null)" != "$settings" ]; then
      local reg="$WINEPREFIX/pindrel-settings.reg"
      wine_settings_reg "$managed" "$replacements" | iconv -f UTF-8 -t UTF-16 >"$reg"
      wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
      wineserver -w
      echo "$settings" >"$stamp"
    fi
  ) 9>"$WINEPREFIX.lock"
}

set_screen_scale() {
  local dpi=$1 stamp="$WINEPREFIX/.pindrel-dpi"
  [ "$(cat "$stamp" 2>/dev/null)" = "$dpi" ] && return 0
  wineserver -w
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -k
  wineserver -w
  echo "$dpi" >"$stamp"
}

wait_wineserver() {
  wineserver -w
}

start_wineserver() {
  wineserver -p2
}
