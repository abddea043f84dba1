// The character set typed text arrives in. It is the user's (LC_CTYPE) whenever Xlib supports it,
// and UTF-8 otherwise. Asking Xlib whether it supports the locale makes it read its locale files,
// which takes longer than the window's whole first frame. So the user's locale is chosen at start,
// and Xlib is asked only just before its first use of the locale: the input method, or the title
// in the locale's own text.
#pragma once

namespace pindrel::x11 {

// The user's LC_CTYPE, or C.UTF-8 when the user's cannot be set.
void ChooseTextLocale();

// Falls back to C.UTF-8 when Xlib does not support the chosen locale. Called before Xlib's
// locale-dependent calls; each call after the first costs next to nothing.
void KeepALocaleXlibSupports();

}  // namespace pindrel::x11
