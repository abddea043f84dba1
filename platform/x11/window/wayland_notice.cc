#include "platform/x11/window/wayland_notice.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/x11/input/monitor_query.h"
#include "platform/x11/session/desktop_scale.h"
#include "platform/x11/session/text_locale.h"
#include "platform/x11/session/x_display.h"
#include "platform/x11/session/x_resources.h"
#include "platform/x11/window/notice_layout.h"
#include "platform/x11/window/notice_text.h"
#include "platform/x11/window/skin_fonts.h"
#include "platform/x11/window/text_layout.h"
#include "platform/x11/window/window_properties.h"
#include "ui/skin.h"

namespace pindrel::x11 {

namespace {

constexpr std::string_view kTitle = "Pindrel：Wayland 会话提示";
constexpr std::string_view kButtonCaption = "知道了";

constexpr std::string_view kClassName = "pindrel-notice";
constexpr std::string_view kClassGroup = "Pindrel";

constexpr Rgb kButtonText = {35, 103, 245};

constexpr unsigned long kNoticeEvents =
    ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask;

struct NoticeAtoms {
  Atom utf8String;
  Atom netWmName;
  Atom pindrelText;
  Atom netWmPid;
  Atom netWmWindowType;
  Atom netWmWindowTypeDialog;
  Atom wmProtocols;
  Atom wmDeleteWindow;
};

NoticeAtoms InternNoticeAtoms(Display* display) {
  std::array<const char*, 8> names = {"UTF8_STRING",         "_NET_WM_NAME",
                                      "_PINDREL_TEXT",       "_NET_WM_PID",
                                      "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG",
                                      "WM_PROTOCOLS",        "WM_DELETE_WINDOW"};
  std::array<Atom, 8> atoms = {};
  XInternAtoms(display, const_cast<char**>(names.data()), static_cast<int>(names.size()), False,
               atoms.data());
  return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5], atoms[6], atoms[7]};
}

std::string BodyText(const std::vector<std::string>& paragraphs) {
  std::string body;
  for (const std::string& paragraph : paragraphs) {
    body.append(body.empty() ? "" : "\n").append(paragraph);
  }
  return body;
}

std::vector<std::string_view> Views(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

// The paragraphs the program sends, one a line, ended by an empty line; none when the program
// ends or closes its end first, having nothing to say.
std::vector<std::string> ReadParagraphs(int programEnd) {
  std::string received;
  std::array<char, 4096> chunk = {};
  while (received.find("\n\n") == std::string::npos) {
    const ssize_t count = read(programEnd, chunk.data(), chunk.size());
    if (count == 0 || (count < 0 && errno != EINTR)) {
      return {};
    }
    received.append(chunk.data(), static_cast<std::size_t>(count > 0 ? count : 0));
  }
  received.resize(received.find("\n\n") + 1);
  std::vector<std::string> paragraphs;
  for (std::size_t start = 0; start < received.size();) {
    const std::size_t end = received.find('\n', start);
    paragraphs.push_back(received.substr(start, end - start));
    start = end + 1;
  }
  return paragraphs;
}

XftColor AllocColour(const XftLibrary& xft, Display* display, Visual* visual, Colormap colormap,
                     Rgb rgb) {
  const XRenderColor value = {static_cast<unsigned short>(rgb.red * 257),
                              static_cast<unsigned short>(rgb.green * 257),
                              static_cast<unsigned short>(rgb.blue * 257), 0xFFFF};
  XftColor colour = {};
  xft.colorAllocValue(display, visual, colormap, &value, &colour);
  return colour;
}

// Drawn with Xft: `font` is open, so the library is.
class NoticeWindow {
 public:
  NoticeWindow(Display* display, OwnedFont font, Scale scale, std::vector<std::string> paragraphs)
      : xft_(*DesktopFontLibrary()),
        display_(display),
        screen_(DefaultScreen(display)),
        visual_(DefaultVisual(display, screen_)),
        colormap_(DefaultColormap(display, screen_)),
        atoms_(InternNoticeAtoms(display)),
        scale_(scale),
        font_(std::move(font)),
        paragraphs_(std::move(paragraphs)),
        layout_(LayOutNotice(
            Views(paragraphs_), [this](std::string_view text) { return Width(text); },
            font_.Get()->ascent, font_.Get()->descent, scale)),
        background_(AllocColour(xft_, display, visual_, colormap_, kSkinBlue)),
        white_(AllocColour(xft_, display, visual_, colormap_, kWhite)),
        buttonText_(AllocColour(xft_, display, visual_, colormap_, kButtonText)) {
    CreateWindow();
  }
  NoticeWindow(const NoticeWindow&) = delete;
  NoticeWindow& operator=(const NoticeWindow&) = delete;
  ~NoticeWindow() {
    draw_.Reset();
    for (XftColor* colour : {&background_, &white_, &buttonText_}) {
      xft_.colorFree(display_, visual_, colormap_, colour);
    }
  }

  // Handles the window's events until it is closed, or until `programEnd` reports the end of
  // the program.
  void Run(int programEnd) {
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (HandleEvent(event) == After::Close) {
          return;
        }
      }
      std::array<pollfd, 2> fds = {
          {{ConnectionNumber(display_), POLLIN, 0}, {programEnd, POLLIN, 0}}};
      if (poll(fds.data(), fds.size(), -1) < 0 || fds[1].revents != 0) {
        return;
      }
    }
  }

 private:
  int Width(std::string_view text) const {
    XGlyphInfo extents = {};
    xft_.textExtentsUtf8(display_, font_.Get(), reinterpret_cast<const FcChar8*>(text.data()),
                         static_cast<int>(text.size()), &extents);
    return extents.xOff;
  }

  void CreateWindow() {
    const Point origin = NoticeOrigin(
        QueryScreenLayout(display_, RootWindow(display_, screen_)).primary, scale_, layout_);
    XSetWindowAttributes attributes = {};
    attributes.background_pixel = background_.pixel;
    attributes.event_mask = static_cast<long>(kNoticeEvents);
    window_ = OwnedWindow(
        display_, XCreateWindow(display_, RootWindow(display_, screen_), origin.x, origin.y,
                                layout_.width, layout_.height, 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWBackPixel | CWEventMask, &attributes));
    SetWindowManagerProperties(origin);
    draw_ = OwnedXftDraw(display_, xft_.drawCreate(display_, window_.Get(), visual_, colormap_));
    XMapRaised(display_, window_.Get());
  }

  void SetWindowManagerProperties(Point origin) {
    const Window window = window_.Get();
    XSizeHints* size = XAllocSizeHints();
    size->flags = PPosition | PMinSize | PMaxSize;
    size->x = origin.x;
    size->y = origin.y;
    size->min_width = size->max_width = layout_.width;
    size->min_height = size->max_height = layout_.height;
    XWMHints* hints = XAllocWMHints();
    hints->flags = InputHint | StateHint;
    hints->input = True;
    hints->initial_state = NormalState;
    XClassHint classHint = {const_cast<char*>(kClassName.data()),
                            const_cast<char*>(kClassGroup.data())};
    std::string title(kTitle);
    Xutf8SetWMProperties(display_, window, title.c_str(), title.c_str(), nullptr, 0, size, hints,
                         &classHint);
    XFree(hints);
    XFree(size);
    SetUtf8Property(display_, window, atoms_.netWmName, atoms_.utf8String, kTitle);
    SetUtf8Property(display_, window, atoms_.pindrelText, atoms_.utf8String, BodyText(paragraphs_));
    SetLongs(display_, window, atoms_.netWmWindowType, XA_ATOM,
             {static_cast<long>(atoms_.netWmWindowTypeDialog)});
    SetLongs(display_, window, atoms_.netWmPid, XA_CARDINAL, {static_cast<long>(getpid())});
    Atom protocols[] = {atoms_.wmDeleteWindow};
    XSetWMProtocols(display_, window, protocols, 1);
  }

  enum class After : std::uint8_t { StayOpen, Close };

  // A click closes the notice when its button comes up, so that no release is left over for the
  // window beneath; a key closes it at once.
  After HandleEvent(const XEvent& event) {
    switch (event.type) {
      case Expose:
        if (event.xexpose.count == 0) {
          Paint();
        }
        return After::StayOpen;
      case ButtonPress:
        pressed_ = true;
        return After::StayOpen;
      case ButtonRelease:
        return pressed_ ? After::Close : After::StayOpen;
      case KeyPress:
        return After::Close;
      case ClientMessage:
        return event.xclient.message_type == atoms_.wmProtocols &&
                       static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wmDeleteWindow
                   ? After::Close
                   : After::StayOpen;
      default:
        return After::StayOpen;
    }
  }

  void Paint() {
    xft_.drawRect(draw_.Get(), &background_, 0, 0, static_cast<unsigned>(layout_.width),
                  static_cast<unsigned>(layout_.height));
    for (const PlacedLine& line : layout_.lines) {
      DrawText(white_, layout_.textLeft, line.baseline, line.text);
    }
    const Rect button = layout_.button;
    xft_.drawRect(draw_.Get(), &white_, button.x, button.y, static_cast<unsigned>(button.width),
                  static_cast<unsigned>(button.height));
    const XftFont* font = font_.Get();
    DrawText(buttonText_, LineLeft(Align::Centre, button, Width(kButtonCaption)),
             CentredBaseline(button, font->ascent, font->descent), kButtonCaption);
    XFlush(display_);
  }

  void DrawText(XftColor& colour, int x, int baseline, std::string_view text) {
    xft_.drawStringUtf8(draw_.Get(), &colour, font_.Get(), x, baseline,
                        reinterpret_cast<const FcChar8*>(text.data()),
                        static_cast<int>(text.size()));
  }

  const XftLibrary& xft_;
  Display* display_;
  int screen_;
  Visual* visual_;
  Colormap colormap_;
  NoticeAtoms atoms_;
  Scale scale_;
  OwnedFont font_;
  std::vector<std::string> paragraphs_;  // the layout's lines are pieces of them
  NoticeLayout layout_;
  XftColor background_;
  XftColor white_;
  XftColor buttonText_;
  OwnedWindow window_;
  OwnedXftDraw draw_;
  bool pressed_ = false;
};

// The notice is only a notice: an X error in it is ignored, and a lost server ends it without a
// word (the program, on the same server, says so).
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

int EndQuietly(Display* /*display*/) {
  _exit(0);
}

// The notice's process: waits for what the program has to say, then shows it until the window is
// closed or the program ends (the other end of `programEnd` closes with the program).
[[noreturn]] void RunNotice(int programEnd) {
  std::vector<std::string> paragraphs = ReadParagraphs(programEnd);
  if (paragraphs.empty()) {
    _exit(0);
  }
  KeepALocaleXlibSupports();
  if (const DisplayConnection display{XOpenDisplay(nullptr)}) {
    XSetErrorHandler(IgnoreError);
    XSetIOErrorHandler(EndQuietly);
    const Scale scale = DesktopScale(display.get());
    if (OwnedFont font = OpenGuiFont(display.get(), DefaultScreen(display.get()), scale)) {
      NoticeWindow(display.get(), std::move(font), scale, std::move(paragraphs)).Run(programEnd);
    }
  }
  _exit(0);
}

}  // namespace

// Forked twice, so that the notice's process belongs to the system and not to the program, which
// never waits for it and would otherwise keep it as a zombie once the notice is closed. The
// program keeps the writing end of a pipe open for as long as it runs: the notice reads its
// paragraphs from it, and sees the pipe end when the program does, however it ends.
int StartWaylandNotice() {
  std::array<int, 2> pipeEnds = {};
  if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
    return -1;
  }
  std::fflush(nullptr);
  const pid_t middle = fork();
  if (middle == 0) {
    if (fork() == 0) {
      close(pipeEnds[1]);
      RunNotice(pipeEnds[0]);
    }
    _exit(0);
  }
  close(pipeEnds[0]);
  if (middle < 0) {
    close(pipeEnds[1]);
    return -1;
  }
  waitpid(middle, nullptr, 0);
  return pipeEnds[1];
}

void TellWhatWorks(int noticeEnd, const WaylandAbilities& abilities, DesktopKind desktop) {
  std::fputs(NoticeLine(abilities, desktop).c_str(), stderr);
  if (noticeEnd < 0) {
    return;
  }
  const std::vector<std::string> paragraphs = NoticeParagraphs(abilities, desktop);
  if (paragraphs.empty()) {
    close(noticeEnd);
    return;
  }
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    for (const char c : paragraph) {
      text.push_back(c == '\n' ? ' ' : c);
    }
    text.push_back('\n');
  }
  text.push_back('\n');
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t count = write(noticeEnd, text.data() + sent, text.size() - sent);
    if (count < 0 && errno != EINTR) {
      return;
    }
    sent += static_cast<std::size_t>(count > 0 ? count : 0);
  }
}

}  // namespace pindrel::x11
