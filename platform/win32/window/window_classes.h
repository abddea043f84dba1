// The window classes of the main window and of the controls the backend draws itself.
#pragma once

#include <windows.h>

namespace pindrel {

inline constexpr wchar_t kMainWindowClass[] = L"PindrelMainWindow";

// True when every class exists afterwards.
bool RegisterWindowClasses(HINSTANCE instance);

}  // namespace pindrel
