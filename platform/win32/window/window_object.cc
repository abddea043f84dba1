#include "platform/win32/window/window_object.h"

namespace pindrel {

namespace {

LRESULT CALLBACK ObjectProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(second);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  const auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (object != nullptr && object->FrontProcedure() != nullptr) {
    return object->FrontProcedure()->OnMessage({reinterpret_cast<std::uintptr_t>(window)},
                                               {message, first, second});
  }
  return ObjectOwnProcedure(window, message, first, second);
}

}  // namespace

WindowObject* DirectObjectOf(HWND window) {
  if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&ObjectProcedure)) {
    return nullptr;
  }
  return reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK ObjectOwnProcedure(HWND window, UINT message, WPARAM first, LPARAM second) {
  auto* object = reinterpret_cast<WindowObject*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (object == nullptr) {
    return DefWindowProcW(window, message, first, second);
  }
  return object->OnMessage(window, message, first, second);
}

bool RegisterObjectClass(HINSTANCE instance, const wchar_t* name, const ClassLook& look) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = look.style;
  windowClass.lpfnWndProc = ObjectProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = look.icon;
  windowClass.hIconSm = look.smallIcon;
  windowClass.hCursor = look.cursor;
  windowClass.hbrBackground = look.background;
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateObjectChild(HINSTANCE instance, const wchar_t* className, DWORD style,
                       const ChildPlace& place, const wchar_t* text, WindowObject& object) {
  const RECT& bounds = place.bounds;
  return CreateWindowExW(
      0, className, text, WS_CHILD | WS_CLIPSIBLINGS | style, bounds.left, bounds.top,
      bounds.right - bounds.left, bounds.bottom - bounds.top, place.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.identifier)), instance, &object);
}

}  // namespace pindrel
