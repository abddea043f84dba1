// Every window class of the backend hands its messages to a C++ object: the object's address
// arrives with CreateWindowExW's last argument and is kept in the window's GWLP_USERDATA, so no
// global table maps windows to objects.
#pragma once

#include <windows.h>

#include "platform/platform_ops.h"

namespace pindrel {

class WindowObject {
 public:
  virtual ~WindowObject() = default;
  virtual LRESULT OnMessage(HWND window, UINT message, WPARAM first, LPARAM second) = 0;

  // A procedure of the program's put in front of the object (window_procedure_hook.h): it sees
  // every message first and passes on what it leaves through ObjectOwnProcedure. Kept in the
  // object, where the class procedure finds it at no cost; a window property would cost a round
  // trip to the Wine server on every message.
  WindowProcedure* FrontProcedure() const { return front_; }
  void SetFrontProcedure(WindowProcedure* front) { front_ = front; }

 private:
  WindowProcedure* front_ = nullptr;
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

// The object of `window` while the window's messages go straight to its object class's procedure
// (no other procedure has taken that procedure's place); null for every other window.
WindowObject* DirectObjectOf(HWND window);

// Hands a message to the window's object itself, past any procedure in front of it.
LRESULT CALLBACK ObjectOwnProcedure(HWND window, UINT message, WPARAM first, LPARAM second);

// Creates a hidden child window of an object class with `text`, whose messages go to `object`.
HWND CreateObjectChild(HINSTANCE instance, const wchar_t* className, DWORD style,
                       const ChildPlace& place, const wchar_t* text, WindowObject& object);

}  // namespace pindrel
