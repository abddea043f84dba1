// The yardstick for Pindrel's start-up time and idle load under Wine: the least a Win32 program
// of the same shape does. One borderless window of Pindrel's size, centred, and one 100 ms timer
// whose ticks do nothing; Esc or closing the window ends it.
//
// Started with the argument "cursor", each tick reads the cursor position twice, as Pindrel's
// status tick does: the part of Pindrel's idle load that is the desktop's price for those readings.
#include <windows.h>

#include <cwchar>

namespace {

constexpr int kWidth = 387;
constexpr int kHeight = 214;
constexpr UINT_PTR kIdleTimerId = 1;
constexpr UINT_PTR kCursorTimerId = 2;
constexpr UINT kTimerPeriodMs = 100;

void ReadCursorTwice() {
  POINT forX;
  POINT forY;
  GetCursorPos(&forX);
  GetCursorPos(&forY);
}

LRESULT CALLBACK MinimalProc(HWND window, UINT message, WPARAM first, LPARAM second) {
  switch (message) {
    case WM_TIMER:
      if (first == kCursorTimerId) {
        ReadCursorTwice();
      }
      return 0;
    case WM_KEYDOWN:
      if (first == VK_ESCAPE) {
        DestroyWindow(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = MinimalProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"PindrelMinimalTimer";
  RegisterClassW(&windowClass);

  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Pindrel minimal timer",
                                WS_POPUP | WS_MINIMIZEBOX, x, y, kWidth, kHeight, nullptr, nullptr,
                                instance, nullptr);
  if (window == nullptr) {
    return 1;
  }
  const bool readsCursor = std::wcscmp(commandLine, L"cursor") == 0;
  SetTimer(window, readsCursor ? kCursorTimerId : kIdleTimerId, kTimerPeriodMs, nullptr);
  ShowWindow(window, SW_SHOW);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
