// pindrel_click_recorder: a plain borderless window that writes one line per mouse-button press
// and release and per key press it receives, flushed at once, to a log file:
//
//   ready <qpc ms> <unix ms>               once, when the window is on the screen
//   down|up <screen x> <screen y> <qpc ms> <unix ms> left|right|middle [double]
//   key <virtual-key code> <qpc ms> <unix ms>
//
// The buttons are the physical ones Windows reports. A press that Windows makes the second press
// of a double click (the window takes double clicks) is marked "double". qpc ms comes from
// QueryPerformanceCounter (for intervals between lines); unix ms is the wall clock in
// milliseconds since 1970, which a test script compares with its own clock.
//
//   pindrel_click_recorder.exe LOG X Y WIDTH HEIGHT
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

FILE* g_log = nullptr;

double QpcMilliseconds() {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

long long UnixMilliseconds() {
  constexpr long long kEpochIn100ns = 116444736000000000LL;  // 1601-01-01 to 1970-01-01
  FILETIME now;
  GetSystemTimePreciseAsFileTime(&now);
  const long long ticks = (static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  return (ticks - kEpochIn100ns) / 10000;
}

// What a button message says: a press or a release, of which button, and whether the press is
// the second of a double click.
struct ButtonMessage {
  UINT message;
  const char* what;
  const char* button;
  const char* mark;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, "down", "left", ""},
    {WM_LBUTTONDBLCLK, "down", "left", " double"},
    {WM_LBUTTONUP, "up", "left", ""},
    {WM_RBUTTONDOWN, "down", "right", ""},
    {WM_RBUTTONDBLCLK, "down", "right", " double"},
    {WM_RBUTTONUP, "up", "right", ""},
    {WM_MBUTTONDOWN, "down", "middle", ""},
    {WM_MBUTTONDBLCLK, "down", "middle", " double"},
    {WM_MBUTTONUP, "up", "middle", ""},
};

void LogButton(const ButtonMessage& button, LPARAM clientPoint, HWND window) {
  POINT point = {static_cast<short>(LOWORD(clientPoint)), static_cast<short>(HIWORD(clientPoint))};
  ClientToScreen(window, &point);
  std::fprintf(g_log, "%s %ld %ld %.3f %lld %s%s\n", button.what, point.x, point.y,
               QpcMilliseconds(), UnixMilliseconds(), button.button, button.mark);
  std::fflush(g_log);
}

void LogKey(WPARAM key) {
  std::fprintf(g_log, "key %u %.3f %lld\n", static_cast<unsigned>(key), QpcMilliseconds(),
               UnixMilliseconds());
  std::fflush(g_log);
}

LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM first, LPARAM second) {
  for (const ButtonMessage& button : kButtonMessages) {
    if (button.message == message) {
      LogButton(button, second, window);
      return 0;
    }
  }
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      LogKey(first);
      return DefWindowProcW(window, message, first, second);
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, first, second);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 6) {
    return 2;
  }
  g_log = _wfopen(argv[1], L"wb");
  if (g_log == nullptr) {
    return 3;
  }

  WNDCLASSW windowClass = {};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = RecorderProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(RGB(40, 160, 90));
  windowClass.lpszClassName = L"PindrelClickRecorder";
  RegisterClassW(&windowClass);

  const int x = _wtoi(argv[2]);
  const int y = _wtoi(argv[3]);
  const int width = _wtoi(argv[4]);
  const int height = _wtoi(argv[5]);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"pindrel click recorder", WS_POPUP,
                                x, y, width, height, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) {
    return 4;
  }
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  std::fprintf(g_log, "ready %.3f %lld\n", QpcMilliseconds(), UnixMilliseconds());
  std::fflush(g_log);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  std::fclose(g_log);
  return 0;
}
