// A shared library the program opens at run time, only where it needs it, and the table of the
// functions it takes from it by name: nothing links against the library, so the program starts
// and runs where it is missing.
#pragma once

#include <dlfcn.h>

#include <memory>

namespace pindrel::x11 {

// Sets `function` to the library's symbol `name`; false when the library has none.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// The library's handle and its table of functions; closing the handle is the destructor's.
template <typename Table>
class RunTimeLibrary {
 public:
  RunTimeLibrary(const RunTimeLibrary&) = delete;
  RunTimeLibrary& operator=(const RunTimeLibrary&) = delete;
  ~RunTimeLibrary() { dlclose(handle_); }

  const Table& Functions() const { return functions_; }

 protected:
  RunTimeLibrary(void* handle, const Table& functions) : handle_(handle), functions_(functions) {}

  // Opens `name` with dlopen's `flags` and fills the table through `resolveAll`, as a `Loaded`
  // (a class of this one); none when the library is missing or lacks one of the functions.
  template <typename Loaded>
  static std::unique_ptr<Loaded> Open(const char* name, int flags,
                                      bool (*resolveAll)(void* handle, Table& functions)) {
    void* handle = dlopen(name, flags);
    if (handle == nullptr) {
      return nullptr;
    }
    Table functions{};
    if (!resolveAll(handle, functions)) {
      dlclose(handle);
      return nullptr;
    }
    return std::unique_ptr<Loaded>(new Loaded(handle, functions));
  }

 private:
  void* handle_;
  Table functions_;
};

}  // namespace pindrel::x11
