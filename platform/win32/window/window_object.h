// Every window class of the backend hands its messages to a C++ object: the object's address
// arrives with CreateWindowExW's last argument and is kept in the window's GWLP_USERDATA, so no
// global table maps windows to objects.
#pragma once

#include <windows.h>

namespace pindrel {

class WindowObject {
 public:
  virtual ~WindowObject() = default;
  virtual LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) = 0;
};

struct ClassLook {
  UINT style = 0;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
};

// Registers a class whose windows send every message to their WindowObject; true when the class
// exists afterwards.
bool RegisterObjectClass(HINSTANCE instance, const wchar_t* name, const ClassLook& look);

struct ChildPlace {
  HWND parent = nullptr;
  int identifier = 0;
  RECT bounds = {};  // left, top, right, bottom in the parent's client area
};

// Creates a hidden child window of an object class with `text`, whose messages go to `object`.
HWND CreateObjectChild(HINSTANCE instance, const wchar_t* className, DWORD style,
                       const ChildPlace& place, const wchar_t* text, WindowObject& object);

}  // namespace pindrel
