// A window's pixels as they are on the screen, read row by row through its device context.
#pragma once

#include <windows.h>

#include <vector>

namespace pindrel {

inline std::vector<COLORREF> PixelsOnScreen(HWND window) {
  RECT area;
  GetClientRect(window, &area);
  const HDC dc = GetDC(window);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < area.bottom; ++y) {
    for (int x = 0; x < area.right; ++x) {
      pixels.push_back(GetPixel(dc, x, y));
    }
  }
  ReleaseDC(window, dc);
  return pixels;
}

}  // namespace pindrel
