// Libraries of Windows' own that the program loads while it runs. A library is looked for in the
// system folder alone: a file of the same name left beside pindrel.exe (in a Downloads folder, say)
// or in the current folder is never loaded. The program imports only libraries the system keeps
// loaded for every process (its known DLLs), which no folder can stand in for.
#pragma once

#include <windows.h>

namespace pindrel {

// From now on, libraries that the program or a system library loads by name come from the
// system folder, where this Windows can restrict the search so; elsewhere the current folder at
// least is left out of the search.
void KeepLibrarySearchInSystemFolder();

// The library `name` (such as L"winmm.dll") from the system folder; null when it is not there.
// The caller frees it.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a system library that older Windows may lack; null when it has none. The detour
// through a function without parameters is the conversion compilers accept without a warning.
template <typename Call>
Call SystemCall(HMODULE library, const char* name) {
  if (library == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace pindrel
