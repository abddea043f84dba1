// Clicks COUNT times at (X, Y), one click per tick of a timer with PERIOD ms, then ends: with
// "waitable", the tick comes from Pindrel's click timer, whose expiries come as messages, as in
// Pindrel; with "settimer", from a SetTimer timer, as Pindrel's click timer was. The
// clicks are Pindrel's own click code, at one point, as Pindrel clicks when no range is set. The
// receiving window (the end-to-end suite's click recorder) logs when each click arrives.
//
//   click_timer_bench.exe waitable|settimer PERIOD COUNT X Y
#include <windows.h>

#include <cwchar>

#include "platform/win32/input/primary_button.h"
#include "platform/win32/timing/click_timer.h"

namespace {

struct Clicks {
  int x;
  int y;
  int left;
};

// Returns false once the last click is done.
bool Click(Clicks& clicks) {
  pindrel::DesktopCursor cursor;
  pindrel::ClickPrimaryButtonAt(cursor, {clicks.x, clicks.y});
  return --clicks.left > 0;
}

constexpr UINT kExpiry = WM_APP + 1;

// The click timer's expiries come as messages to a window of their own, as to Pindrel's.
int RunWithClickTimer(int periodMs, Clicks clicks) {
  const HWND window = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  pindrel::TimerServices services;
  pindrel::ClickTimer timer(services, kExpiry);
  if (window == nullptr || !timer.Start(window, periodMs)) {
    return 3;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == kExpiry && timer.TakeExpiry() && !Click(clicks)) {
      return 0;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 4;
}

int RunWithSetTimer(int periodMs, Clicks clicks) {
  if (SetTimer(nullptr, 0, static_cast<UINT>(periodMs), nullptr) == 0) {
    return 3;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == nullptr) {
      if (!Click(clicks)) {
        return 0;
      }
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 4;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) {
    return 2;
  }
  const int period = _wtoi(argv[2]);
  const Clicks clicks = {_wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[3])};
  if (period < 1 || clicks.left < 1) {
    return 2;
  }
  if (std::wcscmp(argv[1], L"waitable") == 0) {
    return RunWithClickTimer(period, clicks);
  }
  if (std::wcscmp(argv[1], L"settimer") == 0) {
    return RunWithSetTimer(period, clicks);
  }
  return 2;
}
