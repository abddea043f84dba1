#include "platform/x11/window/message_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pindrel::x11 {
namespace {

constexpr WindowHandle kMain = HandleOfControl(Control::MainWindow);
constexpr WindowHandle kLabel = HandleOfControl(Control::标签1);

// Notes every message, then hands it on to the procedure it replaced.
class Recorder final : public WindowProcedure {
 public:
  Recorder(MessageModel& model, std::string name, std::vector<std::string>& log)
      : model_(model), name_(std::move(name)), log_(log) {}
  void InstallOn(WindowHandle window) { previous_ = model_.Install(window, *this); }
  ProcedureRef Previous() const { return previous_; }

  MessageResult OnMessage(WindowHandle window, const Message& message) override {
    log_.push_back(name_ + ":" + std::to_string(message.id));
    return model_.CallPrevious(previous_, window, message) + 1;
  }

 private:
  MessageModel& model_;
  std::string name_;
  std::vector<std::string>& log_;
  ProcedureRef previous_;
};

class MessageModelTest : public ::testing::Test {
 protected:
  std::vector<std::string> log_;
  MessageModel model_{[this](WindowHandle window, const Message& message) {
    log_.push_back("own" + std::to_string(window.value) + ":" + std::to_string(message.id));
    return MessageResult{10};
  }};
};

TEST_F(MessageModelTest, PostedMessagesWaitAndGoInOrder) {
  model_.Post(kMain, {1});
  model_.Post(kLabel, {2});
  model_.Post({0}, {3});
  model_.Post({24}, {4});
  EXPECT_TRUE(log_.empty());
  while (model_.DispatchOne()) {
  }
  EXPECT_EQ(log_, (std::vector<std::string>{"own23:1", "own15:2"}));
}

TEST_F(MessageModelTest, InstalledProceduresChainAndRestore) {
  Recorder first(model_, "first", log_);
  Recorder second(model_, "second", log_);
  first.InstallOn(kMain);
  second.InstallOn(kMain);
  EXPECT_EQ(first.Previous(), ProcedureRef{});

  EXPECT_EQ(model_.Send(kMain, {7}), 12);
  EXPECT_EQ(log_, (std::vector<std::string>{"second:7", "first:7", "own23:7"}));

  log_.clear();
  model_.Restore(kMain, second.Previous());
  EXPECT_EQ(model_.Send(kMain, {8}), 11);
  model_.Restore(kMain, first.Previous());
  EXPECT_EQ(model_.Send(kMain, {9}), 10);
  EXPECT_EQ(model_.Send({99}, {9}), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"first:8", "own23:8", "own23:9"}));
}

// A procedure that sends while it handles a posted message gets the answer before it goes on.
TEST_F(MessageModelTest, SendInsideDispatchRunsAtOnce) {
  class Forwarder final : public WindowProcedure {
   public:
    explicit Forwarder(MessageModel& model) : model_(model) {}
    MessageResult OnMessage(WindowHandle window, const Message& message) override {
      const MessageResult answer = model_.Send(kLabel, {kFeedbackMessage, message.first});
      return model_.CallPrevious({}, window, message) + answer;
    }
    MessageModel& model_;
  } forwarder(model_);
  model_.Install(kMain, forwarder);
  model_.Post(kMain, {kHotkeyMessage, 33001});
  model_.DispatchOne();
  EXPECT_EQ(log_, (std::vector<std::string>{"own15:" + std::to_string(kFeedbackMessage),
                                            "own23:" + std::to_string(kHotkeyMessage)}));
}

TEST_F(MessageModelTest, QuitRequestKeepsItsCode) {
  EXPECT_EQ(model_.QuitRequest(), std::nullopt);
  model_.RequestQuit(0);
  EXPECT_EQ(model_.QuitRequest(), 0);
}

}  // namespace
}  // namespace pindrel::x11
