// Opening a file in Notepad, the text editor every Windows has. It is started by its full path in
// the Windows folder (or else the system folder), never by a bare name that the search would
// first look for in the current folder, with the file's path quoted as its one argument, and it
// runs on by itself: the program does not wait for it.
#pragma once

#include <string_view>

#include "platform/win32/system/unique_handles.h"

namespace pindrel {

// Notepad's process, started on the file at `path` (UTF-8); none when it could not be started, or
// for a path that no file can have (empty, or holding a quote or a null character).
UniqueKernelHandle StartNotepad(std::string_view path);

}  // namespace pindrel
