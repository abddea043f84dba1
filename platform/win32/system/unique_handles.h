// Owners of the Win32 resources the backend creates: each frees its handle when it goes, and a
// selection puts back what the device context held before.
#pragma once

#include <windows.h>

#include <utility>

namespace pindrel {

template <typename Handle, void (*Free)(Handle)>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Gives the handle up without freeing it: the system has freed it already.
  Handle Release() { return std::exchange(handle_, nullptr); }
  void Reset(Handle handle = nullptr) {
    if (Handle previous = std::exchange(handle_, handle)) {
      Free(previous);
    }
  }

 private:
  Handle handle_ = nullptr;
};

inline void DestroyWindowHandle(HWND window) {
  DestroyWindow(window);
}
inline void DeleteFontHandle(HFONT font) {
  DeleteObject(font);
}
inline void DeleteBitmapHandle(HBITMAP bitmap) {
  DeleteObject(bitmap);
}
inline void DeleteMemoryDc(HDC dc) {
  DeleteDC(dc);
}
inline void CloseKernelHandle(HANDLE object) {
  CloseHandle(object);
}
inline void DestroyMenuHandle(HMENU menu) {
  DestroyMenu(menu);
}
inline void UnhookHandle(HHOOK hook) {
  UnhookWindowsHookEx(hook);
}

using UniqueWindow = UniqueHandle<HWND, DestroyWindowHandle>;
using UniqueFont = UniqueHandle<HFONT, DeleteFontHandle>;
using UniqueBitmap = UniqueHandle<HBITMAP, DeleteBitmapHandle>;
using UniqueMemoryDc = UniqueHandle<HDC, DeleteMemoryDc>;
using UniqueKernelHandle = UniqueHandle<HANDLE, CloseKernelHandle>;
// A menu frees the submenus it holds with itself.
using UniqueMenu = UniqueHandle<HMENU, DestroyMenuHandle>;
using UniqueHook = UniqueHandle<HHOOK, UnhookHandle>;

// Selects a GDI object into a device context for the lifetime of the scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace pindrel
