#include "platform/win32/edit/edit_boxes.h"

#include <algorithm>
#include <string>

#include "platform/win32/edit/word_before_caret.h"
#include "platform/win32/system/text_conversion.h"
#include "platform/win32/system/unique_handles.h"

namespace pindrel {

namespace {

COLORREF ColourOf(Rgb colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

int TextHeightOf(HWND box, HFONT font) {
  const HDC dc = GetDC(box);
  TEXTMETRICW metrics = {};
  {
    SelectedObject selected(dc, font);
    GetTextMetricsW(dc, &metrics);
  }
  ReleaseDC(box, dc);
  return metrics.tmHeight;
}

}  // namespace

void PlaceEditBox(HWND box, HFONT font, const RECT& bounds, int edgeHeight) {
  SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const int least = TextHeightOf(box, font) + 2 * edgeHeight;
  const int height = std::max<int>(bounds.bottom - bounds.top, least);
  SetWindowPos(box, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(box, nullptr, TRUE);
}

HWND CreateEditBox(HINSTANCE instance, const TextStyle& style, const ChildPlace& place,
                   const wchar_t* text, bool tabStop, HFONT font, int edgeHeight) {
  const DWORD edge = style.sunkenEdge ? WS_EX_CLIENTEDGE : 0;
  const DWORD tab = tabStop ? WS_TABSTOP : 0;
  const RECT& bounds = place.bounds;
  HWND box = CreateWindowExW(
      edge, L"EDIT", text, WS_CHILD | WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL | tab, bounds.left,
      bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, place.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.identifier)), instance, nullptr);
  if (box != nullptr) {
    PlaceEditBox(box, font, bounds, edgeHeight);
  }
  return box;
}

void SelectAllText(HWND box) {
  SendMessageW(box, EM_SETSEL, 0, -1);
}

void DeleteWordBeforeCaret(HWND box) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (start == end) {
    const std::wstring text = WideWindowTextOf(box);
    const std::size_t caret = std::min<std::size_t>(end, text.size());
    const std::size_t wordStart = WordStartBefore(text, caret);
    if (wordStart == caret) {
      return;
    }
    SendMessageW(box, EM_SETSEL, wordStart, caret);
  }
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
}

HBRUSH ColourEditBox(const TextStyle& style, HDC dc) {
  const Rgb background = style.background.value_or(kWhite);
  SetTextColor(dc, ColourOf(style.text));
  SetBkColor(dc, ColourOf(background));
  SetDCBrushColor(dc, ColourOf(background));
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace pindrel
