#include "platform/x11/session/atoms.h"

#include <array>

namespace pindrel::x11 {

Atoms InternAtoms(Display* display) {
  // In the order of the fields of Atoms.
  std::array<const char*, 24> names = {"UTF8_STRING",
                                       "_NET_WM_NAME",
                                       "_PINDREL_CONTROL",
                                       "_MOTIF_WM_HINTS",
                                       "_NET_WM_ICON",
                                       "_NET_WM_PID",
                                       "_NET_WM_WINDOW_TYPE",
                                       "_NET_WM_WINDOW_TYPE_NORMAL",
                                       "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                       "_NET_WM_STATE",
                                       "_NET_WM_STATE_MAXIMIZED_HORZ",
                                       "_NET_WM_STATE_MAXIMIZED_VERT",
                                       "_NET_WM_STATE_ABOVE",
                                       "_NET_WM_MOVERESIZE",
                                       "_NET_ACTIVE_WINDOW",
                                       "_NET_WM_USER_TIME",
                                       "_NET_WM_PING",
                                       "_NET_SUPPORTED",
                                       "WM_PROTOCOLS",
                                       "WM_DELETE_WINDOW",
                                       "CLIPBOARD",
                                       "TARGETS",
                                       "INCR",
                                       "_PINDREL_PASTE"};
  std::array<Atom, 24> atoms = {};
  XInternAtoms(display, const_cast<char**>(names.data()), static_cast<int>(names.size()), False,
               atoms.data());
  return {atoms[0],  atoms[1],  atoms[2],  atoms[3],  atoms[4],  atoms[5],  atoms[6],  atoms[7],
          atoms[8],  atoms[9],  atoms[10], atoms[11], atoms[12], atoms[13], atoms[14], atoms[15],
          atoms[16], atoms[17], atoms[18], atoms[19], atoms[20], atoms[21], atoms[22], atoms[23]};
}

}  // namespace pindrel::x11
