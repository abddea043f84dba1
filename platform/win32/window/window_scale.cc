#include "platform/win32/window/window_scale.h"

#include <cstdint>

#include "platform/win32/system/system_library.h"

namespace pindrel {

namespace {

// Value 0 of MONITOR_DPI_TYPE: the dots per inch the monitor's scale setting gives.
constexpr int kEffectiveDotsPerInch = 0;

using DpiForWindowCall = UINT(WINAPI*)(HWND);
using DpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using MetricForDpiCall = int(WINAPI*)(int, UINT);

Scale ScaleOfDotsPerInch(UINT dotsPerInch) {
  return Scale::FromDotsPerInch(static_cast<std::int32_t>(dotsPerInch));
}

// The screen's one value: the scale of the whole desktop, on Windows without scales per monitor.
Scale ScaleOfScreen() {
  const HDC screen = GetDC(nullptr);
  if (screen == nullptr) {
    return Scale();
  }
  const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return Scale::FromDotsPerInch(static_cast<std::int32_t>(dotsPerInch));
}

// The monitor's own scale (Windows 8.1 and later), else the screen's.
Scale ScaleOfMonitor(HMONITOR monitor) {
  const HMODULE shcore = LoadSystemLibrary(L"shcore.dll");
  const auto dpiForMonitor = SystemCall<DpiForMonitorCall>(shcore, "GetDpiForMonitor");
  UINT x = 0;
  UINT y = 0;
  const bool answered = dpiForMonitor != nullptr && monitor != nullptr &&
                        SUCCEEDED(dpiForMonitor(monitor, kEffectiveDotsPerInch, &x, &y));
  if (shcore != nullptr) {
    FreeLibrary(shcore);
  }
  return answered ? ScaleOfDotsPerInch(y) : ScaleOfScreen();
}

}  // namespace

Scale ScaleOfPrimaryMonitor() {
  return ScaleOfMonitor(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

Scale ScaleOfWindow(HWND window) {
  const auto dpiForWindow =
      SystemCall<DpiForWindowCall>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (dpiForWindow != nullptr) {
    return ScaleOfDotsPerInch(dpiForWindow(window));
  }
  return ScaleOfMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

// The horizontal and vertical values are equal on every Windows desktop; the vertical one is
// taken, as for the screen's value.
Scale ScaleOfDpiChange(WPARAM dotsPerInch) {
  return ScaleOfDotsPerInch(HIWORD(dotsPerInch));
}

Scale ScaleOfScaledSizeRequest(WPARAM dotsPerInch) {
  return dotsPerInch > static_cast<WPARAM>(Scale::kMostDotsPerInch)
             ? Scale()
             : ScaleOfDotsPerInch(static_cast<UINT>(dotsPerInch));
}

int EdgeHeightAt(Scale scale) {
  const auto metricForDpi =
      SystemCall<MetricForDpiCall>(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi");
  if (metricForDpi == nullptr) {
    return GetSystemMetrics(SM_CYEDGE);
  }
  return metricForDpi(SM_CYEDGE, static_cast<UINT>(scale.DotsPerInch()));
}

LONG DefaultGuiFontHeightAt(Scale scale, LONG stockHeight) {
  const Scale screen = ScaleOfScreen();
  if (scale == screen) {
    return stockHeight;
  }
  const int atBase = MulDiv(stockHeight, Scale::kBaseDotsPerInch, screen.DotsPerInch());
  return scale.FontHeight(atBase);
}

}  // namespace pindrel
