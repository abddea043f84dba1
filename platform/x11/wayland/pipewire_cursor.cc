#include "platform/x11/wayland/pipewire_cursor.h"

#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <unistd.h>

#include <array>

#include "platform/x11/wayland/pipewire_library.h"

namespace pindrel::x11 {

namespace {

// Room for the cursor metadata with a bitmap of side x side pixels after it. Mutter leaves the
// metadata out unless the size asked for reaches the room for its largest cursor, 384 x 384.
constexpr int CursorMetaSize(int side) {
  return static_cast<int>(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + side * side * 4;
}

constexpr int kMostBuffersAsked = 8;

// Any raw video the stream offers: its pixels are never read, so format, size and rate are the
// stream's own choice.
const spa_pod* VideoFormats(spa_pod_builder& builder) {
  const spa_rectangle size{1280, 1024}, smallestSize{1, 1}, largestSize{8192, 8192};
  const spa_fraction rate{30, 1}, lowestRate{0, 1}, highestRate{240, 1};
  return static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType,
      SPA_POD_Id(SPA_MEDIA_TYPE_video), SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw),
      SPA_FORMAT_VIDEO_format,
      SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRA,
                             SPA_VIDEO_FORMAT_RGBx, SPA_VIDEO_FORMAT_RGBA),
      SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&size, &smallestSize, &largestSize),
      SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&rate, &lowestRate, &highestRate)));
}

// Buffers in plain memory, which the stream fills in place and nothing copies.
void AddPlainMemory(spa_pod_builder& builder) {
  spa_pod_builder_prop(&builder, SPA_PARAM_BUFFERS_dataType, 0);
  spa_pod_builder_int(&builder, (1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd));
}

// Their number offered as a list, fewest first, of which the producer takes the first it allows.
const spa_pod* FewestBuffers(spa_pod_builder& builder) {
  spa_pod_frame object;
  spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers);
  spa_pod_builder_prop(&builder, SPA_PARAM_BUFFERS_buffers, 0);
  spa_pod_frame choice;
  spa_pod_builder_push_choice(&builder, &choice, SPA_CHOICE_Enum, 0);
  spa_pod_builder_int(&builder, 1);
  for (int count = 1; count <= kMostBuffersAsked; ++count) {
    spa_pod_builder_int(&builder, count);
  }
  spa_pod_builder_pop(&builder, &choice);
  AddPlainMemory(builder);
  return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
}

// Their number left to the producer, for one that allows none of FewestBuffers' list.
const spa_pod* ProducersBuffers(spa_pod_builder& builder) {
  spa_pod_frame object;
  spa_pod_builder_push_object(&builder, &object, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers);
  AddPlainMemory(builder);
  return static_cast<const spa_pod*>(spa_pod_builder_pop(&builder, &object));
}

const spa_pod* CursorMetadata(spa_pod_builder& builder) {
  return static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type,
      SPA_POD_Id(SPA_META_Cursor), SPA_PARAM_META_size,
      SPA_POD_CHOICE_RANGE_Int(CursorMetaSize(384), CursorMetaSize(1), CursorMetaSize(384))));
}

}  // namespace

struct PipeWireCursor::Callbacks {
  static void StateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) {
      static_cast<PipeWireCursor*>(data)->broken_ = true;
    }
  }

  static void ParamChanged(void* data, std::uint32_t id, const spa_pod* param) {
    if (id == SPA_PARAM_Format && param != nullptr) {
      static_cast<PipeWireCursor*>(data)->RequestBuffers();
    }
  }

  static void Process(void* data) { static_cast<PipeWireCursor*>(data)->TakeBuffers(); }

  // A node going ends its stream: the stream itself only pauses.
  static void GlobalRemoved(void* data, std::uint32_t id) {
    auto* cursor = static_cast<PipeWireCursor*>(data);
    if (id == cursor->node_) {
      cursor->broken_ = true;
    }
  }

  // The tables PipeWire keeps pointers to, the same for every cursor.
  static const pw_stream_events& StreamTable() {
    static const pw_stream_events table = [] {
      pw_stream_events events{};
      events.version = PW_VERSION_STREAM_EVENTS;
      events.state_changed = StateChanged;
      events.param_changed = ParamChanged;
      events.process = Process;
      return events;
    }();
    return table;
  }

  static const pw_registry_events& RegistryTable() {
    static const pw_registry_events table = [] {
      pw_registry_events events{};
      events.version = PW_VERSION_REGISTRY_EVENTS;
      events.global_remove = GlobalRemoved;
      return events;
    }();
    return table;
  }
};

std::unique_ptr<PipeWireCursor> PipeWireCursor::Connect(int remoteFd, std::uint32_t node,
                                                        Point streamOrigin) {
  std::unique_ptr<PipeWireLoaded> library = PipeWireLoaded::Load();
  if (library == nullptr) {
    close(remoteFd);
    return nullptr;
  }
  std::unique_ptr<PipeWireCursor> cursor(
      new PipeWireCursor(std::move(library), node, streamOrigin));
  if (!cursor->ConnectCore(remoteFd) || !cursor->WatchNode() || !cursor->ConnectStream()) {
    return nullptr;
  }
  return cursor;
}

PipeWireCursor::PipeWireCursor(std::unique_ptr<PipeWireLoaded> library, std::uint32_t node,
                               Point streamOrigin)
    : library_(std::move(library)), node_(node), streamOrigin_(streamOrigin) {}

// PipeWire's own thread hands the stream's callbacks to the loop, but while no thread is in the
// loop it runs them itself, at once, on its thread. So the loop is entered here, on the program's
// thread, and left only when the cursor goes: the callbacks then wait in the loop for Process.
// PipeWire takes the remote's descriptor once the connection is made and closes it on disconnect;
// when it refuses the connection, the descriptor is still ours to close.
bool PipeWireCursor::ConnectCore(int remoteFd) {
  const PipeWireLibrary& pw = library_->Functions();
  pw.init(nullptr, nullptr);
  loop_ = pw.loopNew(nullptr);
  if (loop_ == nullptr) {
    close(remoteFd);
    return false;
  }
  pw_loop_enter(loop_);
  context_ = pw.contextNew(loop_, nullptr, 0);
  core_ = context_ != nullptr ? pw.contextConnectFd(context_, remoteFd, nullptr, 0) : nullptr;
  if (core_ == nullptr) {
    close(remoteFd);
  }
  return core_ != nullptr;
}

// The registry announces the node's removal; the core frees it when it disconnects.
bool PipeWireCursor::WatchNode() {
  pw_registry* registry = pw_core_get_registry(core_, PW_VERSION_REGISTRY, 0);
  if (registry == nullptr) {
    return false;
  }
  registryListener_ = std::make_unique<spa_hook>();
  pw_registry_add_listener(registry, registryListener_.get(), &Callbacks::RegistryTable(), this);
  return true;
}

bool PipeWireCursor::ConnectStream() {
  const PipeWireLibrary& pw = library_->Functions();
  stream_ = pw.streamNew(core_, "Pindrel cursor",
                         pw.propertiesNew(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                          "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
  if (stream_ == nullptr) {
    return false;
  }
  streamListener_ = std::make_unique<spa_hook>();
  pw.streamAddListener(stream_, streamListener_.get(), &Callbacks::StreamTable(), this);
  std::array<std::uint8_t, 1024> storage;
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage.data(), storage.size());
  const spa_pod* formats[] = {VideoFormats(builder)};
  return pw.streamConnect(stream_, PW_DIRECTION_INPUT, node_, PW_STREAM_FLAG_AUTOCONNECT, formats,
                          1) >= 0;
}

// Once the stream's format is fixed: few buffers, each with the cursor's metadata.
void PipeWireCursor::RequestBuffers() {
  std::array<std::uint8_t, 1024> storage;
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(storage.data(), storage.size());
  const spa_pod* params[] = {FewestBuffers(builder), ProducersBuffers(builder),
                             CursorMetadata(builder)};
  library_->Functions().streamUpdateParams(stream_, params, 3);
}

// Reads each buffer that has arrived and gives it back at once, so that the stream always has
// buffers to fill.
void PipeWireCursor::TakeBuffers() {
  const PipeWireLibrary& pw = library_->Functions();
  while (pw_buffer* buffer = pw.streamDequeueBuffer(stream_)) {
    ReadCursor(*buffer);
    pw.streamQueueBuffer(stream_, buffer);
  }
}

// A buffer without the metadata, with too little room for it, or with the cursor marked invalid
// (id 0) leaves the last position.
void PipeWireCursor::ReadCursor(const pw_buffer& buffer) {
  if (buffer.buffer == nullptr) {
    return;
  }
  const auto* cursor = static_cast<const spa_meta_cursor*>(
      spa_buffer_find_meta_data(buffer.buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
  if (cursor != nullptr && spa_meta_cursor_is_valid(cursor)) {
    position_ = StreamPointOnDesktop(cursor->position.x, cursor->position.y, streamOrigin_);
  }
}

int PipeWireCursor::Descriptor() const {
  return pw_loop_get_fd(loop_);
}

void PipeWireCursor::Process() {
  pw_loop_iterate(loop_, 0);
}

PipeWireCursor::~PipeWireCursor() {
  const PipeWireLibrary& pw = library_->Functions();
  if (streamListener_ != nullptr) {
    spa_hook_remove(streamListener_.get());
  }
  if (registryListener_ != nullptr) {
    spa_hook_remove(registryListener_.get());
  }
  if (stream_ != nullptr) {
    pw.streamDestroy(stream_);
  }
  if (core_ != nullptr) {
    pw.coreDisconnect(core_);
  }
  if (context_ != nullptr) {
    pw.contextDestroy(context_);
  }
  if (loop_ != nullptr) {
    pw_loop_leave(loop_);
    pw.loopDestroy(loop_);
  }
}

}  // namespace pindrel::x11
