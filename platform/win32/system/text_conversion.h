// The program's texts are UTF-8; the Windows W functions take UTF-16. These convert at that edge.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace pindrel {

std::wstring WideFromUtf8(std::string_view text);
// The result is a text of the program's, made through ReserveText, so running out of memory ends
// the program the way every other new text does.
std::string Utf8FromWide(std::wstring_view text);

// A window's text, read with WM_GETTEXT, as UTF-16 and as UTF-8.
std::wstring WideWindowTextOf(HWND window);
std::string WindowTextOf(HWND window);

// Whether the text the system keeps for `window` is `text`, read without sending the window a
// message. Only for windows whose text is the one WM_SETTEXT stored, such as labels.
bool WindowKeepsText(HWND window, std::wstring_view text);

// Gives a label `text` unless it keeps that text already (a label given its own text again would
// be repainted with the same pixels). A short text, as the status line's, is converted and
// compared in buffers on the stack, with no heap: the status line is written ten times a second.
void WriteLabelText(HWND window, std::string_view text);

}  // namespace pindrel
