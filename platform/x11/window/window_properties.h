// Window properties the program sets: UTF-8 texts, the window-manager hints of a borderless,
// fixed-size normal window, and the icon; and the requests it sends the window manager about its
// window. Format-32 properties are arrays of C long, as Xlib takes them.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <string_view>
#include <vector>

#include "platform/x11/session/atoms.h"
#include "ui/skin/picture_decode.h"

namespace pindrel::x11 {

// A text longer than one request can carry is set cut to its leading part that fits.
void SetUtf8Property(Display* display, Window window, Atom property, Atom utf8String,
                     std::string_view text);

// No decorations, fixed size, normal window type, close through WM_DELETE_WINDOW, answers to the
// manager's pings, the process id and the machine it runs on.
void SetTopLevelHints(Display* display, Window window, const Atoms& atoms, int width, int height);

// The _NET_WM_ICON value of a picture: width, height, then one ARGB pixel per long.
std::vector<long> IconProperty(const DecodedPicture& picture);

void SetLongs(Display* display, Window window, Atom property, Atom type,
              const std::vector<long>& values);
// The format-32 values of a property of `type` (at most `most` of them); none when the window
// lacks it or it has another type or format.
std::vector<long> ReadLongs(Display* display, Window window, Atom property, Atom type, long most);

// Marks a window-manager request as coming from an ordinary application.
inline constexpr long kSourceIsApplication = 1;

// Sends the window manager a request about `window`: a format-32 client message to the root.
void AskWindowManager(Display* display, Window window, Atom request,
                      const std::array<long, 5>& data);

// Sends the window manager's _NET_WM_PING back to it, on the root window.
void AnswerPing(Display* display, const XClientMessageEvent& ping);

}  // namespace pindrel::x11
