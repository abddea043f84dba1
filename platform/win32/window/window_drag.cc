#include "platform/win32/window/window_drag.h"

namespace pindrel {

void DragTopLevelWindow(HWND pressed) {
  ReleaseCapture();
  const DWORD screenPoint = GetMessagePos();
  SendMessageW(GetAncestor(pressed, GA_ROOT), WM_NCLBUTTONDOWN, HTCAPTION,
               static_cast<LPARAM>(screenPoint));
}

}  // namespace pindrel
