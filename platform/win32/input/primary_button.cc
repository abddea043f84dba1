#include "platform/win32/input/primary_button.h"

#include <array>

namespace pindrel {

namespace {

INPUT MouseInput(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

}  // namespace

ButtonFlags PrimaryButtonFlags(bool buttonsSwapped) {
  if (buttonsSwapped) {
    return {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
  }
  return {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
}

void ClickPrimaryButton() {
  const ButtonFlags button = PrimaryButtonFlags(GetSystemMetrics(SM_SWAPBUTTON) != 0);
  std::array<INPUT, 2> click = {MouseInput(button.down), MouseInput(button.up)};
  SendInput(static_cast<UINT>(click.size()), click.data(), sizeof(INPUT));
}

void ClickPrimaryButtonAt(CursorServices& cursor, POINT at) {
  if (PutCursorAt(cursor, at)) {
    cursor.ClickPrimaryButton();
  }
}

bool PutCursorAt(CursorServices& cursor, POINT at) {
  POINT now;
  const bool alreadyThere = cursor.Read(now) && now.x == at.x && now.y == at.y;
  return alreadyThere || cursor.MoveTo(at);
}

bool DesktopCursor::Read(POINT& at) {
  return GetCursorPos(&at) != 0;
}

bool DesktopCursor::MoveTo(POINT at) {
  return SetCursorPos(at.x, at.y) != 0;
}

void DesktopCursor::ClickPrimaryButton() {
  pindrel::ClickPrimaryButton();
}
}  // namespace pindrel
