// Program-written window procedures on Win32 windows. On a window of the backend's own object
// classes, the program's procedure goes in front of the window's object (window_object.h), where
// the class procedure finds it without asking the system; on any other window, installing one
// puts a trampoline in the window's GWLP_WNDPROC and keeps the program's procedure in a window
// property. The reference to the procedure it replaced is either the previous Win32 procedure
// (for an object window, the object's own) or, when the window already ran a program-written
// one, that one's address with its lowest bit set (objects are aligned, so the bit is free).
#pragma once

#include <windows.h>

#include "platform/platform_ops.h"

namespace pindrel {

ProcedureRef InstallProgramProcedure(HWND window, WindowProcedure& procedure);
void RestorePreviousProcedure(HWND window, ProcedureRef previous);
MessageResult CallProcedure(ProcedureRef procedure, HWND window, const Message& message);

}  // namespace pindrel
