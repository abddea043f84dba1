#include "platform/x11/window/notice_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel::x11 {
namespace {

constexpr ServiceState kReady = ServiceState::Ready;
constexpr ServiceState kRefused = ServiceState::Refused;
constexpr ServiceState kNone = ServiceState::Unavailable;

// Where no service works, the notice says what a program through XWayland always had to say.
TEST(NoticeText, WithNoServiceTheNoticeIsTheXWaylandOne) {
  const std::vector<std::string> want = {
      "当前是 Wayland 会话，Pindrel 通过 XWayland 运行，因此：",
      "· 热键只在某个 X11 窗口获得键盘焦点时才起作用；",
      "· 鼠标停在 Wayland 原生窗口上时，显示的坐标不会更新；",
      "· 模拟点击只能到达 X11 窗口。",
      "要让热键和点击对所有窗口都有效，请注销，在登录界面选择“X11”或“Xorg”会话，再启动 Pindrel。",
  };
  EXPECT_EQ(NoticeParagraphs({}, DesktopKind::Other), want);
  EXPECT_EQ(NoticeLine({}, DesktopKind::Other),
            "pindrel: this is a Wayland session, where Pindrel runs through XWayland: its hotkeys "
            "work only while an X11 window has the keyboard focus, the cursor position stands "
            "still over Wayland windows and its clicks reach only X11 windows. Log in to an X11 "
            "(Xorg) session for all of it to work everywhere.\n");
}

TEST(NoticeText, WhenEverythingWorksThereIsNothingToSay) {
  EXPECT_TRUE(NoticeParagraphs({kReady, kReady, kReady}, DesktopKind::Gnome).empty());
  EXPECT_EQ(NoticeLine({kReady, kReady, kReady}, DesktopKind::Kde), "");
}

// Each line says of its own service whether it works, was refused or is missing.
TEST(NoticeText, EachLineFollowsItsService) {
  const struct {
    WaylandAbilities abilities;
    std::vector<std::string> lines;  // the three middle paragraphs
    std::string english;
  } cases[] = {
      {{.clicks = kReady, .keys = kNone, .cursor = kNone},
       {"· 热键只在某个 X11 窗口获得键盘焦点时才起作用；",
        "· 鼠标停在 Wayland 原生窗口上时，显示的坐标不会更新；",
        "· 模拟点击经桌面的远程桌面服务，能到达所有窗口。"},
       "hotkeys work only while an X11 window has the keyboard focus; the cursor position stands "
       "still over Wayland windows; its clicks reach every window through the desktop's remote "
       "desktop service."},
      {{.clicks = kRefused, .keys = kReady, .cursor = kReady},
       {"· 热键经桌面的全局快捷键服务，在任何窗口获得焦点时都起作用；",
        "· 显示的坐标由桌面报告，鼠标停在任何窗口上都会更新；",
        "· 远程控制未获允许，模拟点击只能到达 X11 窗口。"},
       "hotkeys work in every window through the desktop's global shortcuts; the desktop reports "
       "the cursor position over every window; its clicks reach only X11 windows."},
      {{.clicks = kReady, .keys = kRefused, .cursor = kReady},
       {"· 桌面没有接受 Pindrel 的全局快捷键，热键只在某个 X11 窗口获得键盘焦点时才起作用；",
        "· 显示的坐标由桌面报告，鼠标停在任何窗口上都会更新；",
        "· 模拟点击经桌面的远程桌面服务，能到达所有窗口。"},
       "hotkeys work only while an X11 window has the keyboard focus; the desktop reports the "
       "cursor position over every window; its clicks reach every window through the desktop's "
       "remote desktop service."},
  };
  for (const auto& one : cases) {
    const std::vector<std::string> paragraphs = NoticeParagraphs(one.abilities, DesktopKind::Kde);
    ASSERT_EQ(paragraphs.size(), 5U);
    EXPECT_EQ(paragraphs[0], "当前是 Wayland 会话，Pindrel 通过 XWayland 运行，并借助桌面的服务：");
    EXPECT_EQ(std::vector<std::string>(paragraphs.begin() + 1, paragraphs.begin() + 4), one.lines);
    EXPECT_NE(paragraphs[4].find("“X11”或“Xorg”会话"), std::string::npos);
    EXPECT_NE(NoticeLine(one.abilities, DesktopKind::Kde).find(one.english), std::string::npos)
        << NoticeLine(one.abilities, DesktopKind::Kde);
  }
}

// GNOME gives programs no global keys: the notice names the command that makes them its own.
TEST(NoticeText, OnGnomeKeysThatDoNotWorkComeWithTheCommandThatMakesThemWork) {
  const WaylandAbilities clicksOnly = {.clicks = kReady, .keys = kNone, .cursor = kNone};
  EXPECT_EQ(
      NoticeParagraphs(clicksOnly, DesktopKind::Gnome)[1],
      "· 热键只在某个 X11 窗口获得键盘焦点时才起作用（在终端运行 pindrel --gnome-shortcuts=add，"
      "可把它们设为 GNOME 的自定义快捷键，在所有窗口中起作用）；");
  EXPECT_NE(NoticeLine(clicksOnly, DesktopKind::Gnome).find("pindrel --gnome-shortcuts=add"),
            std::string::npos);
  const WaylandAbilities keysToo = {.clicks = kReady, .keys = kReady, .cursor = kNone};
  EXPECT_EQ(NoticeParagraphs(keysToo, DesktopKind::Gnome)[1].find("gnome-shortcuts"),
            std::string::npos);
}

}  // namespace
}  // namespace pindrel::x11
