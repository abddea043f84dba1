# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# The program on a Windows that is not Chinese: a Wine prefix of its own whose system language is
# US English and which has none of the suite's font replacements, so "微软雅黑" names no font there
# and the desktop's font mapper alone decides. The status line must still show its Chinese text,
# in the same pixels as on the suite's own prefix (the first start's screenshot). The program
# ends by its close button: Wine hands hotkeys only to the windows of the same prefix.

# A private en_US.UTF-8 locale, for systems that have not generated it.
english_locale_dir() {
  local dir=$PWD/build/locale
  if [ ! -d "$dir/en_US.UTF-8" ]; then
    mkdir -p "$dir"
    localedef -i en_US -f UTF-8 "$dir/en_US.UTF-8" >/dev/null 2>&1 || true
  fi
  echo "$dir"
}

english_system() {
  # The prefix and the language are the scenario's own: local, and exported to its programs.
  local -x WINEPREFIX=$PWD/build/wine-prefix-en LANG=en_US.UTF-8 LOCPATH
  local pid shot=$e2e_dir/english-system.png
  LOCPATH=$(english_locale_dir)
  prepare_wine_prefix plain-fonts
  wait_wineserver
  start_wineserver

  start_windows_program english "$pindrel_exe"
  pid=$started_pid
  if wait_for_window; then
    wait_for_snap control11 "当前未获取范围坐标，默认鼠标坐标" || true
    take_screenshot "$shot"
    save_window_picture "$shot" "$e2e_dir/english-window.png"
    check "English system: 提示标签3 drawn with ink" \
      test "$(foreign_pixels "$shot" 20 97 224 24 8AB1FA)" -gt 200
    expect_eq "English system: 提示标签3 in the same glyphs as on the Chinese-font prefix" 0 \
      "$(changed_pixels "$e2e_dir/first-start.png" "$shot" 20 97 224 24)"
    echo "     default-GUI-font label 提示标签4: $(changed_pixels "$e2e_dir/first-start.png" \
      "$shot" 270 39 93 16) pixels differ from the Chinese-font prefix"
    click_at $((window_x + 361 + 13)) $((window_y + 10))
    wait_for_exit "$pid" 15
    expect_eq "English system: 关闭 ends the program with 0" 0 "$exit_code"
  else
    fail "English system: the window shows"
  fi
  wait_wineserver
}
