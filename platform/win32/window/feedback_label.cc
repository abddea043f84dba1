#include "platform/win32/window/feedback_label.h"

#include "platform/win32/window/window_drag.h"

namespace pindrel {

LRESULT FeedbackLabel::OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case kFeedbackMessage:
      events_.OnEvent(control_, ControlEvent::Feedback, static_cast<std::int32_t>(first),
                      static_cast<std::int32_t>(second));
      return 0;
    case WM_LBUTTONDOWN:
      DragTopLevelWindow(window);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

}  // namespace pindrel
