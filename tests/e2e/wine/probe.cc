// pindrel_probe: reads Pindrel's main window from another process and prints what a test needs,
// one "key=value" line each, in UTF-8:
//
//   windows=HWND ...          every top-level window whose title begins as Pindrel's does (the
//                             rest names the keys, which the user may choose), in z-order
//   hwnd=HWND                 the window read below (the topmost, or the one given)
//   title=TEXT
//   rect=X Y W H              outer rectangle in screen pixels
//   client=W H                client area size
//   style=0x... exstyle=0x...
//   visible=0|1 iconic=0|1
//   control<N>=TEXT           the text of each child window whose control identifier is N
//   place<N>=X Y W H          where that child lies in its parent's client area
//
//   pindrel_probe.exe [HWND]  HWND in hexadecimal picks one window; exit code 1 when none is found.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kTitleStart[] = L"PindrelV1.0（";
constexpr UINT kTextTimeoutMs = 2000;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) {
    return {};
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

void PrintLine(const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
}

std::string Hex(std::uintptr_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

// Asks the window itself for its text, so that it works across processes.
std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs,
                           &length)) {
    return L"<no answer>";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kTextTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

BOOL CALLBACK CollectTitled(HWND window, LPARAM found) {
  wchar_t title[128] = {};
  GetWindowTextW(window, title, 128);
  if (std::wcsncmp(title, kTitleStart, std::wcslen(kTitleStart)) == 0) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  return TRUE;
}

BOOL CALLBACK PrintControl(HWND child, LPARAM) {
  const int id = GetDlgCtrlID(child);
  if (id > 0) {
    PrintLine("control" + std::to_string(id), Utf8(TextOf(child)));
    RECT place = {};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    PrintLine("place" + std::to_string(id), std::to_string(place.left) + " " +
                                                std::to_string(place.top) + " " +
                                                std::to_string(place.right - place.left) + " " +
                                                std::to_string(place.bottom - place.top));
  }
  return TRUE;
}

void PrintWindow(HWND window) {
  RECT outer = {};
  RECT client = {};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  PrintLine("hwnd", Hex(reinterpret_cast<std::uintptr_t>(window)));
  PrintLine("title", Utf8(TextOf(window)));
  PrintLine("rect", std::to_string(outer.left) + " " + std::to_string(outer.top) + " " +
                        std::to_string(outer.right - outer.left) + " " +
                        std::to_string(outer.bottom - outer.top));
  PrintLine("client", std::to_string(client.right) + " " + std::to_string(client.bottom));
  PrintLine("style", Hex(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE))));
  PrintLine("exstyle", Hex(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE))));
  PrintLine("visible", IsWindowVisible(window) ? "1" : "0");
  PrintLine("iconic", IsIconic(window) ? "1" : "0");
  EnumChildWindows(window, PrintControl, 0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<HWND> found;
  EnumWindows(CollectTitled, reinterpret_cast<LPARAM>(&found));
  std::string list;
  for (HWND window : found) {
    list += (list.empty() ? "" : " ") + Hex(reinterpret_cast<std::uintptr_t>(window));
  }
  PrintLine("windows", list);

  HWND window = nullptr;
  if (argc > 1) {
    window =
        reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::wcstoull(argv[1], nullptr, 16)));
    if (!IsWindow(window)) {
      window = nullptr;
    }
  } else if (!found.empty()) {
    window = found.front();
  }
  if (window == nullptr) {
    PrintLine("hwnd", "none");
    return 1;
  }
  PrintWindow(window);
  return 0;
}
