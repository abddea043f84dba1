// 标签1, the plain label that receives the hotkey notifications: a feedback message sent to it
// becomes its Feedback event with the message's two values. It lies out of sight; a press on it
// drags the window like a press on the background.
#pragma once

#include "platform/platform_ops.h"
#include "platform/win32/window/window_object.h"

namespace pindrel {

inline constexpr wchar_t kFeedbackLabelClass[] = L"PindrelLabel";

class FeedbackLabel final : public WindowObject {
 public:
  FeedbackLabel(Control control, ControlEvents& events) : control_(control), events_(events) {}
  LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) override;

 private:
  Control control_;
  ControlEvents& events_;
};

}  // namespace pindrel
