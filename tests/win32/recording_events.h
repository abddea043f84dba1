// ControlEvents that records every event and lets a test react to it, as the program would.
#pragma once

#include <functional>
#include <vector>

#include "platform/platform_ops.h"

namespace pindrel {

struct RecordedEvent {
  Control control;
  ControlEvent event;
  std::int32_t first;
  std::int32_t second;
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

class RecordingEvents final : public ControlEvents {
 public:
  std::vector<RecordedEvent> events;
  std::function<void(const RecordedEvent&)> react = [](const RecordedEvent&) {};

  void OnEvent(Control control, ControlEvent event, std::int32_t first,
               std::int32_t second) override {
    events.push_back({control, event, first, second});
    react(events.back());
  }
};

}  // namespace pindrel
