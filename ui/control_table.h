// The main window described as data: its own settings, its 22 controls in table order, and the
// events bound to handlers. Both desktop backends build the window from these tables.
//
// Table order is also the stacking order: among the children of one parent, a control listed
// earlier lies above every control listed after it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ui/control.h"
#include "ui/geometry.h"

namespace pindrel {

struct ControlRow {
  Control name;
  std::string_view nameText;  // the control's name as UTF-8, for the desktop to show
  ControlKind kind;
  Control parent;
  Rect place;  // relative to the parent's client area
  std::string_view initialText;
  std::int32_t initialPeriodMs;  // timers only; 0 means stopped
  bool visible;
  bool tabStop;
};

enum class Handler : std::uint8_t {
  RegisterHotkeys,
  DispatchHotkey,
  ClickTick,
  StatusTick,
  MinimiseMainWindow,
  CloseMainWindow,
  StartClicking,
};

struct EventBinding {
  Control control;
  ControlEvent event;
  Handler handler;
};

struct WindowSettings {
  std::string_view title;
  std::int32_t width;  // outer size, equal to the client size: the window has no frame
  std::int32_t height;
  std::int32_t initialDisplayState;  // 0 normal, 1 centred, 2 minimised, 3 maximised
};

inline constexpr WindowSettings kMainWindow = {
    "PindrelV1.0（按F4隐藏!按Esc停止退出）",
    387,
    214,
    1,
};

inline constexpr std::string_view kTopLeftPrompt = "按F7获取    pindrel.example";

// clang-format off
inline constexpr std::array<ControlRow, kControlCount> kControlTable = {{
  //  name                   text             kind                     parent                 place                  initial text                               period vis.   tab
  {Control::最小化,        "最小化",        ControlKind::PicBtn,     Control::MainWindow, {335, 0, 26, 20},    "",                                        0,     true,  false},
  {Control::关闭,          "关闭",          ControlKind::PicBtn,     Control::图片框1,    {361, 0, 26, 20},    "",                                        0,     true,  false},
  {Control::提示标签9,     "提示标签9",     ControlKind::TransLabel, Control::MainWindow, {9, 6, 279, 16},     kMainWindow.title,                         0,     true,  false},
  {Control::提示标签8,     "提示标签8",     ControlKind::TransLabel, Control::MainWindow, {27, 168, 213, 16},  "按F8获取",                                0,     true,  false},
  {Control::提示标签7,     "提示标签7",     ControlKind::TransLabel, Control::图片框1,    {25, 35, 178, 16},   kTopLeftPrompt,                            0,     true,  false},
  {Control::提示标签6,     "提示标签6",     ControlKind::TransLabel, Control::图片框1,    {340, 94, 32, 16},   "毫秒",                                    0,     true,  false},
  {Control::提示标签5,     "提示标签5",     ControlKind::TransLabel, Control::MainWindow, {340, 64, 32, 16},   "毫秒",                                    0,     true,  false},
  {Control::提示标签4,     "提示标签4",     ControlKind::TransLabel, Control::MainWindow, {270, 39, 93, 16},   "点击速度区间：",                          0,     true,  false},
  {Control::编辑框6,       "编辑框6",       ControlKind::EditBox,    Control::MainWindow, {270, 91, 62, 24},   "3900",                                    0,     true,  true},
  {Control::编辑框5,       "编辑框5",       ControlKind::EditBox,    Control::MainWindow, {270, 61, 62, 24},   "2600",                                    0,     true,  true},
  {Control::提示标签3,     "提示标签3",     ControlKind::TransLabel, Control::MainWindow, {20, 97, 224, 24},   "当前未获取范围坐标，默认鼠标坐标",        0,     true,  false},
  {Control::提示标签2,     "提示标签2",     ControlKind::TransLabel, Control::MainWindow, {216, 193, 152, 16}, "",                                        0,     true,  false},
  {Control::提示标签1,     "提示标签1",     ControlKind::TransLabel, Control::图片框1,    {18, 192, 152, 16},  "",                                        0,     true,  false},
  {Control::开始模拟,      "开始模拟",      ControlKind::PicBtn,     Control::图片框1,    {270, 126, 96, 54},  "",                                        0,     true,  false},
  {Control::标签1,         "标签1",         ControlKind::Label,      Control::MainWindow, {224, 240, 56, 24},  "",                                        0,     true,  false},
  {Control::编辑框3,       "编辑框3",       ControlKind::EditBox,    Control::MainWindow, {408, 119, 102, 25}, "",                                        0,     true,  true},
  {Control::编辑框4,       "编辑框4",       ControlKind::EditBox,    Control::MainWindow, {408, 145, 102, 23}, "",                                        0,     true,  true},
  {Control::时钟_模拟点击, "时钟_模拟点击", ControlKind::Timer,      Control::MainWindow, {},                  "",                                        0,     false, false},
  {Control::时钟_提示,     "时钟_提示",     ControlKind::Timer,      Control::MainWindow, {},                  "",                                        100,   false, false},
  {Control::编辑框2,       "编辑框2",       ControlKind::EditBox,    Control::MainWindow, {408, 93, 102, 23},  "",                                        0,     true,  true},
  {Control::编辑框1,       "编辑框1",       ControlKind::EditBox,    Control::MainWindow, {408, 67, 102, 25},  "",                                        0,     true,  true},
  {Control::图片框1,       "图片框1",       ControlKind::PicBox,     Control::MainWindow, {0, 0, 387, 214},    "",                                        0,     true,  false},
}};

inline constexpr std::array<EventBinding, 7> kEventBindings = {{
  {Control::MainWindow,    ControlEvent::Created,  Handler::RegisterHotkeys},
  {Control::标签1,         ControlEvent::Feedback, Handler::DispatchHotkey},
  {Control::时钟_模拟点击, ControlEvent::Periodic, Handler::ClickTick},
  {Control::时钟_提示,     ControlEvent::Periodic, Handler::StatusTick},
  {Control::最小化,        ControlEvent::Click,    Handler::MinimiseMainWindow},
  {Control::关闭,          ControlEvent::Click,    Handler::CloseMainWindow},
  {Control::开始模拟,      ControlEvent::Click,    Handler::StartClicking},
}};
// clang-format on

constexpr const ControlRow& RowOf(Control control) {
  return kControlTable[static_cast<std::size_t>(control)];
}

// The identifier a desktop gives the control's window: its row number, 1 to 22.
constexpr int ControlIdentifier(Control control) {
  return static_cast<int>(control) + 1;
}

// The handler bound to `event` of `control`; none when the event is not bound.
constexpr std::optional<Handler> BoundHandler(Control control, ControlEvent event) {
  for (const EventBinding& binding : kEventBindings) {
    if (binding.control == control && binding.event == event) {
      return binding.handler;
    }
  }
  return std::nullopt;
}

// The keyboard focus cycle: every tab stop, all with tab-order value 0, so from the last row up.
inline constexpr std::size_t kTabStopCount = 6;
std::span<const Control, kTabStopCount> TabCycle();

// The tab stop after (or, going backwards, before) `current`; the first of the cycle when
// `current` is not a tab stop.
Control NextTabStop(Control current);
Control PreviousTabStop(Control current);

// Top-left corner of the window centred on a primary screen of the given size, in pixels;
// the division truncates toward zero, so a screen narrower than the window gives a negative x.
constexpr Point CentredWindowOrigin(std::int32_t screenWidth, std::int32_t screenHeight) {
  return {(screenWidth - kMainWindow.width) / 2, (screenHeight - kMainWindow.height) / 2};
}

}  // namespace pindrel
