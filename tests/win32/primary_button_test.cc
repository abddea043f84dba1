// The button a synthetic click uses: the physical button that acts as primary. Wine leaves
// injected buttons unswapped, so a window here receives the physical button that was sent, which
// shows which one the click chose under each setting of the swap, read at each click.
#include "platform/win32/input/primary_button.h"

#include <gtest/gtest.h>

#include <vector>

namespace pindrel {
namespace {

TEST(PrimaryButtonTest, TheRightButtonActsAsPrimaryWhileTheButtonsAreSwapped) {
  const ButtonFlags usual = PrimaryButtonFlags(false);
  EXPECT_EQ(usual.down, static_cast<DWORD>(MOUSEEVENTF_LEFTDOWN));
  EXPECT_EQ(usual.up, static_cast<DWORD>(MOUSEEVENTF_LEFTUP));
  const ButtonFlags swapped = PrimaryButtonFlags(true);
  EXPECT_EQ(swapped.down, static_cast<DWORD>(MOUSEEVENTF_RIGHTDOWN));
  EXPECT_EQ(swapped.up, static_cast<DWORD>(MOUSEEVENTF_RIGHTUP));
}

std::vector<UINT>* g_received = nullptr;

LRESULT CALLBACK RecordButtons(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK && g_received != nullptr) {
    g_received->push_back(message);
  }
  return DefWindowProcW(window, message, first, second);
}

// Takes the messages that come within a short while.
void PumpMessages() {
  const DWORD end = GetTickCount() + 500;
  while (GetTickCount() < end) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

class SwappedButtons {
 public:
  explicit SwappedButtons(bool swapped) : previous_(SwapMouseButton(swapped)) {}
  ~SwappedButtons() { SwapMouseButton(previous_); }

 private:
  BOOL previous_;
};

TEST(PrimaryButtonTest, EachClickReadsTheSwapSettingOfTheMoment) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = RecordButtons;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"PindrelButtonTarget";
  RegisterClassW(&windowClass);
  const HWND target =
      CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP, 100, 100, 200, 200,
                      nullptr, nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(target, nullptr);
  ShowWindow(target, SW_SHOW);
  SetForegroundWindow(target);
  PumpMessages();
  std::vector<UINT> received;
  g_received = &received;
  SetCursorPos(200, 200);
  for (const bool swapped : {false, true, false}) {
    SCOPED_TRACE(swapped ? "swapped" : "usual");
    received.clear();
    {
      const SwappedButtons setting(swapped);
      ClickPrimaryButton();
      PumpMessages();
    }
    const std::vector<UINT> physical = swapped ? std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}
                                               : std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP};
    EXPECT_EQ(received, physical);
  }
  g_received = nullptr;
  DestroyWindow(target);
}

}  // namespace
}  // namespace pindrel
