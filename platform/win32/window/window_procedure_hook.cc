#include "platform/win32/window/window_procedure_hook.h"

#include "platform/win32/window/window_object.h"

namespace pindrel {

namespace {

constexpr wchar_t kProcedureProperty[] = L"Pindrel.WindowProcedure";
constexpr std::uintptr_t kProgramProcedureBit = 1;

WindowHandle HandleFrom(HWND window) {
  return {reinterpret_cast<std::uintptr_t>(window)};
}

LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM first, LPARAM second) {
  auto* procedure = static_cast<WindowProcedure*>(GetPropW(window, kProcedureProperty));
  if (procedure == nullptr) {
    return DefWindowProcW(window, message, first, second);
  }
  return procedure->OnMessage(HandleFrom(window), {message, first, second});
}

}  // namespace

ProcedureRef InstallProgramProcedure(HWND window, WindowProcedure& procedure) {
  if (WindowObject* object = DirectObjectOf(window)) {
    WindowProcedure* const front = object->FrontProcedure();
    object->SetFrontProcedure(&procedure);
    if (front != nullptr) {
      return {reinterpret_cast<std::uintptr_t>(front) | kProgramProcedureBit};
    }
    return {reinterpret_cast<std::uintptr_t>(&ObjectOwnProcedure)};
  }
  const auto current = static_cast<std::uintptr_t>(GetWindowLongPtrW(window, GWLP_WNDPROC));
  ProcedureRef previous = {current};
  if (current == reinterpret_cast<std::uintptr_t>(&Trampoline)) {
    previous.value = reinterpret_cast<std::uintptr_t>(GetPropW(window, kProcedureProperty)) |
                     kProgramProcedureBit;
  }
  SetPropW(window, kProcedureProperty, &procedure);
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Trampoline));
  return previous;
}

void RestorePreviousProcedure(HWND window, ProcedureRef previous) {
  const bool program = (previous.value & kProgramProcedureBit) != 0;
  if (WindowObject* object = DirectObjectOf(window)) {
    object->SetFrontProcedure(
        program ? reinterpret_cast<WindowProcedure*>(previous.value & ~kProgramProcedureBit)
                : nullptr);
    return;
  }
  if (program) {
    SetPropW(window, kProcedureProperty,
             reinterpret_cast<HANDLE>(previous.value & ~kProgramProcedureBit));
    return;
  }
  SetWindowLongPtrW(window, GWLP_WNDPROC, static_cast<LONG_PTR>(previous.value));
  RemovePropW(window, kProcedureProperty);
}

MessageResult CallProcedure(ProcedureRef procedure, HWND window, const Message& message) {
  if ((procedure.value & kProgramProcedureBit) != 0) {
    auto* program = reinterpret_cast<WindowProcedure*>(procedure.value & ~kProgramProcedureBit);
    return program->OnMessage(HandleFrom(window), message);
  }
  return CallWindowProcW(reinterpret_cast<WNDPROC>(procedure.value), window, message.id,
                         message.first, message.second);
}

}  // namespace pindrel
