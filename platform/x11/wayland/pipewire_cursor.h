// The cursor position on a GNOME Wayland desktop, from the screen-cast stream of the program's
// remote desktop session: the stream carries the cursor as metadata of its buffers (the portal's
// cursor mode "metadata"). Only that metadata is read; the frames' pixels and the cursor's image
// are left alone. PipeWire is opened only here, at run time (pipewire_library.h), and runs on a
// loop of its own whose descriptor joins the program's wait. Connect, Process and the destructor
// must be called on one thread, the one that reads the position.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "ui/geometry.h"

struct pw_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
struct pw_buffer;
struct spa_hook;

namespace pindrel::x11 {

class PipeWireLoaded;

// The desktop coordinate of stream coordinate `inStream` on an axis where the stream begins at
// `origin`, held within ±1,000,000, so that whatever number the stream sends gives a point the
// program can work with.
constexpr std::int32_t StreamCoordinateOnDesktop(std::int32_t inStream, std::int32_t origin) {
  constexpr std::int64_t kFarthest = 1'000'000;
  return static_cast<std::int32_t>(
      std::clamp(std::int64_t{inStream} + origin, -kFarthest, kFarthest));
}

// The desktop point of stream point (x, y) of a stream whose top-left corner is at
// `streamOrigin`.
constexpr Point StreamPointOnDesktop(std::int32_t x, std::int32_t y, Point streamOrigin) {
  return {StreamCoordinateOnDesktop(x, streamOrigin.x),
          StreamCoordinateOnDesktop(y, streamOrigin.y)};
}

class PipeWireCursor {
 public:
  // Connects to the stream `node` on the PipeWire remote `remoteFd` (from the portal's
  // OpenPipeWireRemote), whose top-left corner is at `streamOrigin` on the desktop. The cursor
  // owns `remoteFd` from here on, and closes it even when it gives none. None when
  // libpipewire-0.3.so.0 cannot be opened or the stream cannot be connected.
  static std::unique_ptr<PipeWireCursor> Connect(int remoteFd, std::uint32_t node,
                                                 Point streamOrigin);
  PipeWireCursor(const PipeWireCursor&) = delete;
  PipeWireCursor& operator=(const PipeWireCursor&) = delete;
  ~PipeWireCursor();

  // Readable (POLLIN) when PipeWire has something for Process.
  int Descriptor() const;
  // Handles what has arrived, without waiting.
  void Process();
  // The last position the stream gave, on the desktop; none before the first.
  std::optional<Point> Position() const { return position_; }
  // The stream has ended (its node is gone, as when the portal session closes) or failed; it gives
  // no further positions.
  bool Broken() const { return broken_; }

 private:
  PipeWireCursor(std::unique_ptr<PipeWireLoaded> library, std::uint32_t node, Point streamOrigin);

  struct Callbacks;  // PipeWire's calls, which reach the cursor through their `data`

  bool ConnectCore(int remoteFd);
  bool WatchNode();
  bool ConnectStream();
  void RequestBuffers();
  void TakeBuffers();
  void ReadCursor(const pw_buffer& buffer);

  std::unique_ptr<PipeWireLoaded> library_;
  std::uint32_t node_;
  Point streamOrigin_;
  pw_loop* loop_ = nullptr;
  pw_context* context_ = nullptr;
  pw_core* core_ = nullptr;  // holds the remote's descriptor and closes it on disconnect
  std::unique_ptr<spa_hook> registryListener_;  // on the registry, which tells when the node goes
  pw_stream* stream_ = nullptr;
  std::unique_ptr<spa_hook> streamListener_;
  std::optional<Point> position_;
  bool broken_ = false;
};

}  // namespace pindrel::x11
