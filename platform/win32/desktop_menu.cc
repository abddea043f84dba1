// The Windows desktop's side of the settings menu: the menu itself, the keys taken for an action
// while the user gives it a new one, and Notepad for the settings file.
#include "platform/win32/system/text_editor.h"
#include "platform/win32/win32_desktop.h"

namespace pindrel {

void Win32Desktop::OpenMenu(const Menu& menu, Point at) {
  if (mainWindow_) {
    mainWindow_->OpenMenu(menu, at);
  }
}

void Win32Desktop::BeginKeyCapture() {
  if (mainWindow_) {
    mainWindow_->BeginKeyCapture();
  }
}

void Win32Desktop::EndKeyCapture() {
  if (mainWindow_) {
    mainWindow_->EndKeyCapture();
  }
}

bool Win32Desktop::OpenInEditor(std::string_view path) {
  return static_cast<bool>(StartNotepad(path));
}

}  // namespace pindrel
