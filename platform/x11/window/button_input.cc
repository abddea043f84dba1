#include "platform/x11/window/button_input.h"

#include <algorithm>

#include "platform/x11/window/control_stacking.h"

namespace pindrel::x11 {

namespace {

constexpr std::array<Control, 3> kButtons = {Control::最小化, Control::关闭, Control::开始模拟};

}  // namespace

std::optional<Control> ButtonInput::ButtonAt(Point at) const {
  const Control under = ControlAt(at, scale_);
  return IsPictureButton(under) ? std::optional(under) : std::nullopt;
}

bool ButtonInput::IsInside(Control button, Point at) const {
  return ControlAt(at, scale_) == button;
}

bool ButtonInput::IsPictureButton(Control control) {
  return std::find(kButtons.begin(), kButtons.end(), control) != kButtons.end();
}

PictureButton& ButtonInput::StateOf(Control button) {
  const auto found = std::find(kButtons.begin(), kButtons.end(), button);
  return buttons_[static_cast<std::size_t>(found - kButtons.begin())];
}

ButtonLook ButtonInput::LookOf(Control button) const {
  return const_cast<ButtonInput*>(this)->StateOf(button).Look();
}

// Keeps the capture where the button wants it and collects the change.
void ButtonInput::Note(Control button, ButtonReaction reaction,
                       std::vector<ButtonChange>& changes) {
  if (StateOf(button).WantsCapture()) {
    captured_ = button;
  } else if (captured_ == button) {
    captured_.reset();
  }
  if (reaction.lookChanged || reaction.clicked) {
    changes.push_back({button, reaction});
  }
}

std::vector<ButtonChange> ButtonInput::OnMotion(Point at, bool leftHeld) {
  std::vector<ButtonChange> changes;
  if (captured_) {
    const Control holder = *captured_;
    Note(holder, StateOf(holder).OnMouseMove(IsInside(holder, at), leftHeld), changes);
    if (captured_ == holder) {
      return changes;
    }
  }
  // Once no button holds the capture, the move reaches the button under the pointer.
  if (const std::optional<Control> under = ButtonAt(at)) {
    Note(*under, StateOf(*under).OnMouseMove(true, leftHeld), changes);
  }
  return changes;
}

std::vector<ButtonChange> ButtonInput::OnLeftDown(Point at, unsigned long timeMs) {
  std::vector<ButtonChange> changes;
  const std::optional<Control> target = captured_ ? captured_ : ButtonAt(at);
  const bool second = doubleClicks_.IsSecondPress(ControlAt(at, scale_), at, timeMs);
  if (!target) {
    return changes;
  }
  PictureButton& state = StateOf(*target);
  const bool inside = IsInside(*target, at);
  Note(*target, second && inside ? state.OnLeftDoubleClick() : state.OnLeftDown(inside), changes);
  return changes;
}

std::vector<ButtonChange> ButtonInput::OnLeftUp(Point at) {
  std::vector<ButtonChange> changes;
  const std::optional<Control> target = captured_ ? captured_ : ButtonAt(at);
  if (target) {
    Note(*target, StateOf(*target).OnLeftUp(IsInside(*target, at)), changes);
  }
  return changes;
}

std::vector<ButtonChange> ButtonInput::OnLeave() {
  std::vector<ButtonChange> changes;
  if (captured_) {
    const Control holder = *captured_;
    Note(holder, StateOf(holder).OnMouseMove(false, false), changes);
  }
  return changes;
}

}  // namespace pindrel::x11
