// The X11 program's entry: answers a request for its help or version, checks the desktop it was
// started on (and tells a Wayland session's user what works there), connects the X11 backend to
// the program's logic and runs it.
#include <X11/Xlib.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "app/start_settings.h"
#include "platform/x11/session/desktop_scale.h"
#include "platform/x11/session/startup_loads.h"
#include "platform/x11/session/text_locale.h"
#include "platform/x11/session/wayland_session.h"
#include "platform/x11/session/x_display.h"
#include "platform/x11/wayland/desktop_key_command.h"
#include "platform/x11/wayland/wayland_services.h"
#include "platform/x11/window/wayland_notice.h"
#include "platform/x11/x11_desktop.h"

namespace {

constexpr int kNoDesktop = 2;

// In a Wayland session: the desktop's services that reach Wayland windows too, and the notice
// that tells the user what works there, once the services have answered (at once when there are
// none to ask). The notice's process is started first, before any thread.
struct WaylandSide {
  std::unique_ptr<pindrel::x11::WaylandServices> services;
  int noticeEnd = -1;
};

WaylandSide JoinWaylandSession() {
  WaylandSide side;
  if (!pindrel::x11::IsWaylandSession(std::getenv("WAYLAND_DISPLAY"),
                                      std::getenv("XDG_SESSION_TYPE"))) {
    return side;
  }
  side.noticeEnd = pindrel::x11::StartWaylandNotice();
  const pindrel::x11::DesktopKind desktop =
      pindrel::x11::DesktopKindOf(std::getenv("XDG_CURRENT_DESKTOP"));
  side.services = pindrel::x11::WaylandServices::Connect(desktop);
  if (!side.services) {
    pindrel::x11::TellWhatWorks(side.noticeEnd, {}, desktop);
    side.noticeEnd = -1;
  }
  return side;
}

// Blocks of 128 KiB and more (the decoded background picture and its image among them) are mapped
// apart and given back when freed. glibc would otherwise raise that threshold after the first such
// block is freed, and keep the later ones in the heap, resident for good. The start-up threads
// allocate from the one heap too: an arena of their own would stay behind, partly empty, for as
// long as the program runs (about 140 KB more of private memory).
void KeepMemoryCompact() {
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, 1);
}

// Only whether the server has XTest, in one question: Xlib's XTest side asks four more when it is
// readied, and it is readied once the first frame is on the screen.
bool HasXTest(Display* display) {
  int opcode = 0;
  int eventBase = 0;
  int errorBase = 0;
  return XQueryExtension(display, "XTEST", &opcode, &eventBase, &errorBase);
}

// Prints what the command line asked for (to stdout) or why it is refused (to stderr).
void Answer(const pindrel::CommandLineChoice& choice) {
  std::FILE* out = choice.request == pindrel::CommandLineRequest::kReject ? stderr : stdout;
  std::fputs(pindrel::AnswerText(choice).c_str(), out);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const std::optional<int> handed = pindrel::x11::RunDesktopKeyCommand(arguments)) {
    return *handed;
  }
  const pindrel::CommandLineChoice choice = pindrel::ChooseFromCommandLine(arguments);
  if (choice.request != pindrel::CommandLineRequest::kRun) {
    Answer(choice);
    return pindrel::ExitStatusAfter(choice.request);
  }
  KeepMemoryCompact();
  pindrel::x11::ChooseTextLocale();
  WaylandSide wayland = JoinWaylandSession();
  pindrel::x11::StartupLoads loads;
  const pindrel::x11::DisplayConnection display = pindrel::x11::OpenDisplay();
  if (!display) {
    std::fputs(
        "pindrel: cannot open the X display (is DISPLAY set?); Pindrel needs an X11 desktop.\n",
        stderr);
    return kNoDesktop;
  }
  if (!HasXTest(display.get())) {
    std::fputs("pindrel: the X server lacks the XTEST extension, so Pindrel cannot click.\n",
               stderr);
    return kNoDesktop;
  }
  const pindrel::Scale scale = pindrel::x11::DesktopScale(display.get());
  loads.UseScale(scale);
  pindrel::x11::X11Desktop desktop(display.get(), loads, scale, std::move(wayland.services),
                                   wayland.noticeEnd);
  pindrel::Program program(desktop,
                           pindrel::LoadStartSettings(desktop, choice, pindrel::LineEnd::Lf));
  return program.Run();
}
