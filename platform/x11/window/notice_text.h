// What the Wayland notice says: which of the program's means reach every window on this desktop
// and which reach X11 windows only, from how far each of the desktop's services has come. When
// none of them works the notice says what it always said of a program that runs through
// XWayland; when all of them work there is nothing to say.
#pragma once

#include <string>
#include <vector>

#include "platform/x11/wayland/desktop_kind.h"
#include "platform/x11/wayland/service_state.h"

namespace pindrel::x11 {

// The notice's paragraphs; empty when everything works. On GNOME, whose keys are not global, it
// names the command that makes them GNOME's own shortcuts.
std::vector<std::string> NoticeParagraphs(const WaylandAbilities& abilities, DesktopKind desktop);

// The same said in one line of English for stderr, ending in a line break; empty when everything
// works.
std::string NoticeLine(const WaylandAbilities& abilities, DesktopKind desktop);

}  // namespace pindrel::x11
