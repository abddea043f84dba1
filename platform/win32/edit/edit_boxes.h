// The edit boxes (编辑框1 to 编辑框6): the desktop's single-line EDIT controls that scroll
// sideways as the user types, in the font, colours and border of their text style.
#pragma once

#include <windows.h>

#include "platform/win32/window/window_object.h"
#include "ui/skin.h"

namespace pindrel {

// Creates the hidden box for `style` at `place`, with `text`, in `font`; a box lower than its
// font's text height and two edges of `edgeHeight` is made that tall.
HWND CreateEditBox(HINSTANCE instance, const TextStyle& style, const ChildPlace& place,
                   const wchar_t* text, bool tabStop, HFONT font, int edgeHeight);

// Gives the box `font` and the place `bounds` in its parent, by the same rule of height.
void PlaceEditBox(HWND box, HFONT font, const RECT& bounds, int edgeHeight);

// Selects all of the box's text, as Ctrl+A and tabbing into a box do.
void SelectAllText(HWND box);

// Ctrl+Backspace: deletes the selection, or else the word before the caret, as one step the
// box's Undo takes back.
void DeleteWordBeforeCaret(HWND box);

// Answers WM_CTLCOLOREDIT for a box: sets its colours on `dc` and returns its background brush.
HBRUSH ColourEditBox(const TextStyle& style, HDC dc);

}  // namespace pindrel
