#include "platform/x11/window/notice_text.h"

#include <string_view>

namespace pindrel::x11 {

namespace {

constexpr std::string_view kThroughXWayland =
    "当前是 Wayland 会话，Pindrel 通过 XWayland 运行，因此：";
constexpr std::string_view kThroughServices =
    "当前是 Wayland 会话，Pindrel 通过 XWayland 运行，并借助桌面的服务：";
constexpr std::string_view kLogInToX11 =
    "要让热键和点击对所有窗口都有效，请注销，在登录界面选择“X11”或“Xorg”会话，再启动 Pindrel。";

bool Works(ServiceState state) {
  return state == ServiceState::Ready;
}

constexpr std::string_view kGnomeShortcutsHint =
    "（在终端运行 pindrel --gnome-shortcuts=add，可把它们设为 GNOME "
    "的自定义快捷键，在所有窗口中起作用）";

std::string_view KeysLine(ServiceState state) {
  switch (state) {
    case ServiceState::Ready:
      return "· 热键经桌面的全局快捷键服务，在任何窗口获得焦点时都起作用";
    case ServiceState::Refused:
      return "· 桌面没有接受 Pindrel 的全局快捷键，热键只在某个 X11 窗口获得键盘焦点时才起作用";
    case ServiceState::Starting:
    case ServiceState::Unavailable:
      break;
  }
  return "· 热键只在某个 X11 窗口获得键盘焦点时才起作用";
}

std::string_view CursorLine(ServiceState state) {
  return Works(state) ? "· 显示的坐标由桌面报告，鼠标停在任何窗口上都会更新"
                      : "· 鼠标停在 Wayland 原生窗口上时，显示的坐标不会更新";
}

std::string_view ClicksLine(ServiceState state) {
  switch (state) {
    case ServiceState::Ready:
      return "· 模拟点击经桌面的远程桌面服务，能到达所有窗口";
    case ServiceState::Refused:
      return "· 远程控制未获允许，模拟点击只能到达 X11 窗口";
    case ServiceState::Starting:
    case ServiceState::Unavailable:
      break;
  }
  return "· 模拟点击只能到达 X11 窗口";
}

}  // namespace

std::string NoticeLine(const WaylandAbilities& abilities, DesktopKind desktop) {
  const bool keys = Works(abilities.keys);
  const bool cursor = Works(abilities.cursor);
  const bool clicks = Works(abilities.clicks);
  if (keys && cursor && clicks) {
    return {};
  }
  if (!keys && !cursor && !clicks) {
    return "pindrel: this is a Wayland session, where Pindrel runs through XWayland: its hotkeys "
           "work only while an X11 window has the keyboard focus, the cursor position stands "
           "still over Wayland windows and its clicks reach only X11 windows. Log in to an X11 "
           "(Xorg) session for all of it to work everywhere.\n";
  }
  std::string line = "pindrel: this is a Wayland session, where Pindrel runs through XWayland";
  line += keys ? "; its hotkeys work in every window through the desktop's global shortcuts"
               : "; its hotkeys work only while an X11 window has the keyboard focus";
  if (!keys && desktop == DesktopKind::Gnome) {
    line += " (`pindrel --gnome-shortcuts=add` makes them GNOME shortcuts that work everywhere)";
  }
  line += cursor ? "; the desktop reports the cursor position over every window"
                 : "; the cursor position stands still over Wayland windows";
  line += clicks ? "; its clicks reach every window through the desktop's remote desktop service"
                 : "; its clicks reach only X11 windows";
  return line + ".\n";
}

std::vector<std::string> NoticeParagraphs(const WaylandAbilities& abilities, DesktopKind desktop) {
  const bool any = Works(abilities.keys) || Works(abilities.cursor) || Works(abilities.clicks);
  if (Works(abilities.keys) && Works(abilities.cursor) && Works(abilities.clicks)) {
    return {};
  }
  std::vector<std::string> paragraphs = {std::string(any ? kThroughServices : kThroughXWayland)};
  for (const std::string_view line :
       {KeysLine(abilities.keys), CursorLine(abilities.cursor), ClicksLine(abilities.clicks)}) {
    paragraphs.push_back(std::string(line).append("；"));
  }
  if (!Works(abilities.keys) && desktop == DesktopKind::Gnome) {
    paragraphs[1].insert(paragraphs[1].size() - std::string_view("；").size(), kGnomeShortcutsHint);
  }
  paragraphs.back().replace(paragraphs.back().size() - std::string_view("；").size(),
                            std::string_view("；").size(), "。");
  paragraphs.emplace_back(kLogInToX11);
  return paragraphs;
}

}  // namespace pindrel::x11
