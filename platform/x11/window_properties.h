// Window properties the program sets: UTF-8 texts, the window-manager hints of a borderless,
// fixed-size normal window, and the icon. Format-32 properties are arrays of C long, as Xlib
// takes them.
#pragma once

#include <X11/Xlib.h>

#include <string_view>
#include <vector>

#include "platform/x11/atoms.h"
#include "ui/skin/picture_decode.h"

namespace pindrel::x11 {

void SetUtf8Property(Display* display, Window window, Atom property, Atom utf8String,
                     std::string_view text);

// No decorations, fixed size, normal window type, close through WM_DELETE_WINDOW, the process id.
void SetTopLevelHints(Display* display, Window window, const Atoms& atoms, int width, int height);

// The _NET_WM_ICON value of a picture: width, height, then one ARGB pixel per long.
std::vector<long> IconProperty(const DecodedPicture& picture);

void SetLongs(Display* display, Window window, Atom property, Atom type,
              const std::vector<long>& values);

}  // namespace pindrel::x11
