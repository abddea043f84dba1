// The controls of the main window by name, their kinds and the events they raise.
#pragma once

#include <cstdint>

namespace pindrel {

// One enumerator per row of the control table, in table order, then the window itself.
enum class Control : std::uint8_t {
  最小化,
  关闭,
  提示标签9,
  提示标签8,
  提示标签7,
  提示标签6,
  提示标签5,
  提示标签4,
  编辑框6,
  编辑框5,
  提示标签3,
  提示标签2,
  提示标签1,
  开始模拟,
  标签1,
  编辑框3,
  编辑框4,
  时钟_模拟点击,
  时钟_提示,
  编辑框2,
  编辑框1,
  图片框1,
  MainWindow,
};

inline constexpr int kControlCount = 22;

enum class ControlKind : std::uint8_t { Window, EditBox, Label, Timer, PicBox, PicBtn, TransLabel };

enum class ControlEvent : std::uint8_t {
  Created,         // the window: all controls exist, the window is not shown yet
  Feedback,        // a label received a feedback message: (hotkey identifier, 0)
  Periodic,        // a timer expired
  Click,           // a picture button was clicked
  DestroyMessage,  // the window's private destroy message was dispatched
  CloseRequest,    // the desktop asked the window to close (its close command, Esc on the window)
  MenuRequest,     // the user asked for the settings menu: (x, y) on the screen where it opens
  MenuClosed,      // the menu closed: (the chosen item's command, 0 for none)
  KeyCaptured,     // a key pressed while keys are being taken: (modifier flags, virtual-key code)
};

}  // namespace pindrel
