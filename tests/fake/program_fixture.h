// The whole program running on a simulated 1920 × 1080 desktop, started before each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/program.h"
#include "fake/fake_desktop.h"

namespace pindrel {

class ProgramOnDesktop {
 protected:
  void PressAt(std::uint32_t key, Point cursor) {
    desktop.MoveCursorTo(cursor);
    desktop.PressKey(key);
  }

  // The four range fields, 编辑框1 to 编辑框4.
  std::array<std::string, 4> RangeFields() const {
    return {desktop.Text(Control::编辑框1), desktop.Text(Control::编辑框2),
            desktop.Text(Control::编辑框3), desktop.Text(Control::编辑框4)};
  }

  FakeDesktop desktop;
  Program program{desktop};
};

class RunningProgram : public ProgramOnDesktop, public ::testing::Test {
 protected:
  void SetUp() override { desktop.Launch(program); }
};

}  // namespace pindrel
